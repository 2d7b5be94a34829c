#pragma once
// Painting a control through a bitmap of its size, so that what it draws in layers (its
// background, its text, then more over them) reaches the screen in one copy and never flickers.

#include <windows.h>

#include <functional>  // std::function

namespace platform::win32 {

// Answers WM_PAINT for `window`: `render` draws the whole client area into a memory context,
// which is then copied to the screen.
void PaintBuffered(HWND window, const std::function<void(HDC)>& render);

}  // namespace platform::win32
