#pragma once
// Painting a control through a bitmap of its size, so that what it draws in layers (its
// background, its text, then more over them) reaches the screen in one copy and never flickers.

#include <windows.h>

#include <functional>  // std::function

namespace platform::win32 {

// Answers WM_PAINT for `window`: `render` draws the whole client area into a memory context,
// which is then copied to the screen.
void PaintBuffered(HWND window, const std::function<void(HDC)>& render);

// Draws `window` the same way at once, outside WM_PAINT, for a control that the program knows
// to show something new: Windows' own path through an invalidation and WM_PAINT costs Wine
// several round trips to its server for each control, and this one costs one.
void RepaintBuffered(HWND window, const std::function<void(HDC)>& render);

}  // namespace platform::win32
