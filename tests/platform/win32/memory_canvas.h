#pragma once
// A memory device context on a 32-bit top-down bitmap, for tests that check what was drawn
// pixel by pixel.

#include <windows.h>

#include <cstddef>  // std::size_t
#include <cstdint>  // std::uint32_t
#include <span>     // std::span

#include "platform/win32/gdi_object.h"

namespace win32_test {

// The place of pixel (x, y) in the rows of a picture `width` pixels wide.
inline std::size_t PixelIndex(int x, int y, long width) {
  return (static_cast<std::size_t>(y) * static_cast<std::size_t>(width)) +
         static_cast<std::size_t>(x);
}

class CMemoryCanvas {
 public:
  // A canvas of `width` by `height` pixels filled with `fill` (0x00bbggrr).
  CMemoryCanvas(int width, int height, COLORREF fill)
      : m_width(width), m_height(height), m_dc(CreateCompatibleDC(nullptr)) {
    BITMAPINFO info{};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    m_bitmap.Reset(CreateDIBSection(m_dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    m_pixels = {static_cast<std::uint32_t*>(bits),
                static_cast<std::size_t>(width) * static_cast<std::size_t>(height)};
    m_previous = SelectObject(m_dc, m_bitmap.Get());  // NOLINT(*-prefer-member-initializer)
    const std::uint32_t pixel =
        (GetRValue(fill) << 16) | (GetGValue(fill) << 8) | GetBValue(fill);  // as blue-green-red
    for (std::uint32_t& each : m_pixels) each = pixel;
  }
  ~CMemoryCanvas() {
    SelectObject(m_dc, m_previous);
    DeleteDC(m_dc);
  }
  CMemoryCanvas(const CMemoryCanvas&) = delete;
  CMemoryCanvas& operator=(const CMemoryCanvas&) = delete;
  CMemoryCanvas(CMemoryCanvas&&) = delete;
  CMemoryCanvas& operator=(CMemoryCanvas&&) = delete;

  [[nodiscard]] HDC Dc() const { return m_dc; }
  [[nodiscard]] int Width() const { return m_width; }
  [[nodiscard]] int Height() const { return m_height; }
  // The pixel at (x, y) as 0x00bbggrr.
  [[nodiscard]] COLORREF At(int x, int y) const {
    GdiFlush();
    const std::uint32_t pixel = m_pixels[PixelIndex(x, y, m_width)];
    return RGB((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF);
  }

 private:
  int m_width;
  int m_height;
  HDC m_dc;
  platform::win32::CGdiObject<HBITMAP> m_bitmap;
  HGDIOBJ m_previous = nullptr;
  std::span<std::uint32_t> m_pixels;
};

}  // namespace win32_test
