#include "platform/win32/buffered_paint.h"

#include <algorithm>  // std::max
#include <utility>    // std::move

#include "platform/win32/gdi_object.h"

namespace platform::win32 {
namespace {

// One memory context and bitmap for every buffered paint, kept for the program's life and
// grown to the largest control painted. Making and selecting a bitmap at each paint costs a
// dozen round trips to Wine's server; painting happens on one thread, one control at a time.
class CBackBuffer {
 public:
  // A memory context of at least `width` by `height` pixels compatible with `screen`, or null
  // when there is no memory for it.
  HDC Reserve(HDC screen, int width, int height) {
    if (!m_dc.Valid()) m_dc.Reset(::CreateCompatibleDC(screen));
    if (!m_dc.Valid()) return nullptr;
    if (width > m_width || height > m_height) {
      const int grownWidth = std::max(width, m_width);
      const int grownHeight = std::max(height, m_height);
      CGdiObject<HBITMAP> grown(::CreateCompatibleBitmap(screen, grownWidth, grownHeight));
      if (grown.Get() == nullptr) return nullptr;
      ::SelectObject(m_dc.Get(), grown.Get());
      m_bitmap = std::move(grown);  // the bitmap it replaces is no longer selected
      m_width = grownWidth;
      m_height = grownHeight;
    }
    return m_dc.Get();
  }

 private:
  // The context goes first, since a bitmap selected into one cannot be deleted.
  CGdiObject<HBITMAP> m_bitmap;
  CMemoryDc m_dc;
  int m_width = 0;
  int m_height = 0;
};

// Draws the whole client area of `window` into the back buffer and copies it onto `screen`.
void DrawThroughBuffer(HWND window, HDC screen, const std::function<void(HDC)>& render) {
  static CBackBuffer backBuffer;
  static bool painting = false;  // a paint that starts inside another one draws straight
  RECT client{};
  ::GetClientRect(window, &client);
  if (screen == nullptr || client.right <= 0 || client.bottom <= 0) return;
  HDC memory = painting ? nullptr : backBuffer.Reserve(screen, client.right, client.bottom);
  if (memory == nullptr) {
    render(screen);  // out of memory for the bitmap: draw straight, flicker and all
    return;
  }
  painting = true;
  render(memory);
  painting = false;
  ::BitBlt(screen, 0, 0, client.right, client.bottom, memory, 0, 0, SRCCOPY);
}

}  // namespace

void PaintBuffered(HWND window, const std::function<void(HDC)>& render) {
  PAINTSTRUCT paint{};
  HDC screen = ::BeginPaint(window, &paint);
  DrawThroughBuffer(window, screen, render);
  ::EndPaint(window, &paint);
}

void RepaintBuffered(HWND window, const std::function<void(HDC)>& render) {
  const CWindowDc screen(window);
  DrawThroughBuffer(window, screen.Dc(), render);
}

}  // namespace platform::win32
