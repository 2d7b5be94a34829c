// The painters' device context on the Windows graphics interface, drawn into a memory bitmap and
// checked pixel by pixel.
#include "platform/win32/device_context.h"

#include <gtest/gtest.h>

#include <cstdint>  // std::uint32_t
#include <span>     // std::span

namespace platform::win32 {
namespace {

// Drawing goes through a CDC into a small blue bitmap in memory, and the pixels are read back and
// compared one by one; the font tests ask the context for its metrics or its current font instead.
// The canvas and the font are declared before the CDC, so both outlive it. Where a test checks
// what remains afterwards, the CDC stands in an inner block and has ended by then.
constexpr int kWidth = 64;
constexpr int kHeight = 40;
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kYellow = RGB(255, 255, 0);

// A memory context on a 32-bit top-down bitmap, filled with blue.
class CMemoryCanvas {
 public:
  CMemoryCanvas() : m_dc(CreateCompatibleDC(nullptr)) {
    BITMAPINFO info{};
    // The negative height puts the top row first in memory, and 32 bits a pixel leave no padding
    // between rows, so At can index with y * kWidth + x.
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), kWidth, -kHeight, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    m_bitmap.Reset(CreateDIBSection(m_dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    m_pixels = {static_cast<std::uint32_t*>(bits), std::size_t{kWidth} * kHeight};
    m_previous = SelectObject(m_dc, m_bitmap.Get());  // NOLINT(*-prefer-member-initializer)
    for (std::uint32_t& pixel : m_pixels) pixel = 0x000000FF;  // blue, as blue-green-red
  }
  ~CMemoryCanvas() {
    // A bitmap cannot be deleted while a context holds it, so the earlier one goes back first;
    // m_bitmap is destroyed only after this body.
    SelectObject(m_dc, m_previous);
    DeleteDC(m_dc);
  }
  CMemoryCanvas(const CMemoryCanvas&) = delete;
  CMemoryCanvas& operator=(const CMemoryCanvas&) = delete;
  CMemoryCanvas(CMemoryCanvas&&) = delete;
  CMemoryCanvas& operator=(CMemoryCanvas&&) = delete;

  HDC Dc() const { return m_dc; }
  COLORREF At(int x, int y) const {
    // Windows may batch drawing calls, so they must be carried out before the bitmap's memory is
    // read directly.
    GdiFlush();
    const std::uint32_t pixel = m_pixels[(static_cast<std::size_t>(y) * kWidth) + x];
    // The bitmap keeps red in the high byte, a COLORREF in the low one: 0x000000FF becomes RGB(0,
    // 0, 255), which is kBlue.
    return RGB((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF);
  }

 private:
  HDC m_dc;
  CGdiObject<HBITMAP> m_bitmap;
  HGDIOBJ m_previous = nullptr;
  std::span<std::uint32_t> m_pixels;
};

TEST(DeviceContext, RectangleHasABlackBorderAndAWhiteInside) {
  CMemoryCanvas canvas;
  {
    CDC dc(canvas.Dc());
    dc.Rectangle(2, 3, 12, 9);
  }
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      // The right and bottom edges are exclusive: columns 2 to 11 and rows 3 to 8 are drawn, 60
      // pixels, of which 28 are border.
      const bool inside = x >= 2 && x < 12 && y >= 3 && y < 9;
      const bool border = inside && (x == 2 || x == 11 || y == 3 || y == 8);
      const COLORREF expected = border ? RGB(0, 0, 0) : inside ? RGB(255, 255, 255) : kBlue;
      ASSERT_EQ(canvas.At(x, y), expected) << x << "," << y;
    }
  }
}

// Text on an opaque background fills its whole cell, from the top left corner given, and
// nothing beyond. Smoothed edges blend red and yellow, which keeps full red and no blue.
TEST(DeviceContext, TextFillsItsCellOnTheBackgroundColour) {
  CMemoryCanvas canvas;
  const CFont font(u"Courier New", 20, FW_MEDIUM);
  SIZE cell{};
  {
    CDC dc(canvas.Dc());
    dc.SelectObject(font);
    dc.SetBkColor(kYellow);
    dc.SetTextColor(kRed);
    dc.TextOut(4, 6, u"W");
    // Measured while the font is still selected, since the extent depends on the context's current
    // font.
    GetTextExtentPoint32W(canvas.Dc(), L"W", 1, &cell);
    EXPECT_EQ(dc.GetTextMetrics().tmHeight, cell.cy);
  }
  ASSERT_GT(cell.cx, 0);
  int textPixels = 0;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const COLORREF colour = canvas.At(x, y);
      if (x >= 4 && x < 4 + cell.cx && y >= 6 && y < 6 + cell.cy) {
        ASSERT_EQ(GetRValue(colour), 255) << x << "," << y;
        ASSERT_EQ(GetBValue(colour), 0) << x << "," << y;
        // Green alone tells ink from paper: 0 in red, 255 in yellow, so below 128 a blend is
        // nearer the ink.
        if (GetGValue(colour) < 128) ++textPixels;
      } else {
        ASSERT_EQ(colour, kBlue) << x << "," << y;
      }
    }
  }
  EXPECT_GT(textPixels, 10);
}

struct FontCase {
  const char16_t* face;
  int cellHeight;
  int weight;
};

class FontTest : public testing::TestWithParam<FontCase> {};

// A positive height asks for the character cell, ascent plus descent.
TEST_P(FontTest, CellIsTheHeightAskedFor) {
  CMemoryCanvas canvas;
  const CFont font(GetParam().face, GetParam().cellHeight, GetParam().weight);
  CDC dc(canvas.Dc());
  dc.SelectObject(font);
  const TextMetrics metrics = dc.GetTextMetrics();
  EXPECT_EQ(metrics.tmHeight, GetParam().cellHeight);
  EXPECT_GT(metrics.tmInternalLeading, 0);
  // Integer division: for a height of 19 the leading may be 8 at most.
  EXPECT_LT(metrics.tmInternalLeading, GetParam().cellHeight / 2);
}

INSTANTIATE_TEST_SUITE_P(PainterFonts, FontTest,
                         testing::Values(FontCase{u"Courier New", 20, FW_MEDIUM},
                                         FontCase{u"Arial", 12, FW_NORMAL},
                                         FontCase{u"Arial", 19, FW_BOLD}));

TEST(DeviceContext, FontOfTheContextIsSelectedBackAtTheEnd) {
  CMemoryCanvas canvas;
  HGDIOBJ initial = GetCurrentObject(canvas.Dc(), OBJ_FONT);
  const CFont font(u"Arial", 19, FW_BOLD);
  {
    CDC dc(canvas.Dc());
    dc.SelectObject(font);
    EXPECT_EQ(GetCurrentObject(canvas.Dc(), OBJ_FONT), font.Handle());
  }
  // The font object still exists here, so its handle is not yet gone when the context is asked.
  EXPECT_EQ(GetCurrentObject(canvas.Dc(), OBJ_FONT), initial);
}

}  // namespace
}  // namespace platform::win32
