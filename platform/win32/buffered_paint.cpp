#include "platform/win32/buffered_paint.h"

#include "platform/win32/gdi_object.h"

namespace platform::win32 {

void PaintBuffered(HWND window, const std::function<void(HDC)>& render) {
  PAINTSTRUCT paint{};
  HDC screen = ::BeginPaint(window, &paint);
  RECT client{};
  ::GetClientRect(window, &client);
  if (screen != nullptr && client.right > 0 && client.bottom > 0) {
    HDC memory = ::CreateCompatibleDC(screen);
    const CGdiObject<HBITMAP> bitmap(::CreateCompatibleBitmap(screen, client.right, client.bottom));
    if (memory != nullptr && bitmap.Get() != nullptr) {
      const CSelection selection(memory, bitmap.Get());
      render(memory);
      ::BitBlt(screen, 0, 0, client.right, client.bottom, memory, 0, 0, SRCCOPY);
    } else {
      render(screen);  // out of memory for the bitmap: draw straight, flicker and all
    }
    if (memory != nullptr) ::DeleteDC(memory);
  }
  ::EndPaint(window, &paint);
}

}  // namespace platform::win32
