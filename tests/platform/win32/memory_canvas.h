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
      : m_width(width),
        m_height(height),
        m_dc(CreateCompatibleDC(nullptr)),
        m_bitmap(MakeTopDownBitmap(m_dc.Get(), width, height, m_pixels)),
        m_selection(m_dc.Get(), m_bitmap.Get()) {
    const std::uint32_t pixel =
        (GetRValue(fill) << 16) | (GetGValue(fill) << 8) | GetBValue(fill);  // as blue-green-red
    for (std::uint32_t& each : m_pixels) each = pixel;
  }
  ~CMemoryCanvas() = default;
  // The pixels are the bitmap's: a canvas stays where it was made.
  CMemoryCanvas(const CMemoryCanvas&) = delete;
  CMemoryCanvas& operator=(const CMemoryCanvas&) = delete;
  CMemoryCanvas(CMemoryCanvas&&) = delete;
  CMemoryCanvas& operator=(CMemoryCanvas&&) = delete;

  [[nodiscard]] HDC Dc() const { return m_dc.Get(); }
  [[nodiscard]] int Width() const { return m_width; }
  [[nodiscard]] int Height() const { return m_height; }
  // The pixel at (x, y) as 0x00bbggrr.
  [[nodiscard]] COLORREF At(int x, int y) const {
    GdiFlush();
    const std::uint32_t pixel = m_pixels[PixelIndex(x, y, m_width)];
    return RGB((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF);
  }
  // Every pixel, row by row from the top, as the bitmap holds them: 0x??rrggbb.
  [[nodiscard]] std::span<const std::uint32_t> Pixels() const {
    GdiFlush();
    return m_pixels;
  }

 private:
  // A 32-bit bitmap whose first row is the top one, and its pixels in `pixels`; none when there
  // is no memory for it.
  static HBITMAP MakeTopDownBitmap(HDC dc, int width, int height,
                                   std::span<std::uint32_t>& pixels) {
    BITMAPINFO info{};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (bitmap != nullptr) {
      pixels = {static_cast<std::uint32_t*>(bits),
                static_cast<std::size_t>(width) * static_cast<std::size_t>(height)};
    }
    return bitmap;
  }

  int m_width;
  int m_height;
  std::span<std::uint32_t> m_pixels;  // in the bitmap
  // Given back in the reverse order: the bitmap deselected, deleted, then the context.
  platform::win32::CMemoryDc m_dc;
  platform::win32::CGdiObject<HBITMAP> m_bitmap;
  platform::win32::CSelection m_selection;
};

}  // namespace win32_test
