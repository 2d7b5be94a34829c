// The painters' device context on the Windows graphics interface, drawn into a memory bitmap and
// checked pixel by pixel.
#include "platform/win32/gdi_dc.h"

#include <gtest/gtest.h>

#include <algorithm>    // std::min, std::max
#include <cstddef>      // std::size_t
#include <string_view>  // std::u16string_view

#include "paint/panel_fonts.h"
#include "tests/platform/win32/memory_canvas.h"
#include "tests/support/case_name.h"

namespace platform::win32 {
namespace {

using test_support::PrintTo;  // NOLINT(misc-unused-using-decls): GoogleTest's printer uses it
using win32_test::CMemoryCanvas;

constexpr int kWidth = 64;
constexpr int kHeight = 40;
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kYellow = RGB(255, 255, 0);
// A typewriter face, as the element-set box asks for, beside the painters' own fonts.
constexpr FontDescription kCourierNewMedium20{u"Courier New", 20, FW_MEDIUM};

TEST(GdiDC, ColoursArePackedAsWindowsPacksThem) {
  EXPECT_EQ(Rgb(0x12, 0x34, 0x56), RGB(0x12, 0x34, 0x56));
}

TEST(GdiDC, RectangleHasABlackBorderAndAWhiteInside) {
  CMemoryCanvas canvas(kWidth, kHeight, kBlue);
  {
    CGdiDC dc(canvas.Dc());
    // Another pen and brush in the context must not change the painters' rectangle.
    SelectObject(canvas.Dc(), GetStockObject(WHITE_PEN));
    SelectObject(canvas.Dc(), GetStockObject(BLACK_BRUSH));
    CGdiDC inner(canvas.Dc());
    inner.Rectangle(2, 3, 12, 9, 1);
    inner.Rectangle(20, 20, 20, 30, 1);  // empty: nothing at all
  }
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const bool inside = x >= 2 && x < 12 && y >= 3 && y < 9;
      const bool border = inside && (x == 2 || x == 11 || y == 3 || y == 8);
      const COLORREF expected = border ? RGB(0, 0, 0) : inside ? RGB(255, 255, 255) : kBlue;
      ASSERT_EQ(canvas.At(x, y), expected) << x << "," << y;
    }
  }
}

struct TextCase {
  const char* what;
  bool setColours;  // red on yellow, else the context's starting black on white
  COLORREF ink;     // the colour that keeps its channel full where the glyph blends in
  COLORREF paper;
};

class TextTest : public testing::TestWithParam<TextCase> {};

// Text on an opaque background fills its whole cell, from the top left corner given, and
// nothing beyond, whatever background mode and alignment the context had. Smoothed edges blend
// ink and paper, so a pixel of the box is the paper, the ink or a blend of the two.
TEST_P(TextTest, TextFillsItsCellOnTheBackgroundColour) {
  CMemoryCanvas canvas(kWidth, kHeight, kBlue);
  SetBkMode(canvas.Dc(), TRANSPARENT);
  SetTextAlign(canvas.Dc(), TA_BASELINE | TA_RIGHT);
  CFont font(kCourierNewMedium20);
  SIZE cell{};
  {
    CGdiDC dc(canvas.Dc());
    dc.SelectObject(font);
    if (GetParam().setColours) {
      dc.SetBkColor(kYellow);
      dc.SetTextColor(kRed);
    }
    dc.TextOut(4, 6, u"W");
    GetTextExtentPoint32W(canvas.Dc(), L"W", 1, &cell);
    EXPECT_EQ(dc.GetTextMetrics().tmHeight, cell.cy);
  }
  ASSERT_GT(cell.cx, 0);
  const COLORREF ink = GetParam().ink;
  const COLORREF paper = GetParam().paper;
  const auto between = [](int value, int one, int other) {
    return value >= std::min(one, other) && value <= std::max(one, other);
  };
  int inkPixels = 0;
  int paperPixels = 0;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const COLORREF colour = canvas.At(x, y);
      if (x >= 4 && x < 4 + cell.cx && y >= 6 && y < 6 + cell.cy) {
        ASSERT_TRUE(between(GetRValue(colour), GetRValue(ink), GetRValue(paper)) &&
                    between(GetGValue(colour), GetGValue(ink), GetGValue(paper)) &&
                    between(GetBValue(colour), GetBValue(ink), GetBValue(paper)))
            << x << "," << y;
        inkPixels += colour == ink ? 1 : 0;
        paperPixels += colour == paper ? 1 : 0;
      } else {
        ASSERT_EQ(colour, kBlue) << x << "," << y;
      }
    }
  }
  EXPECT_GT(inkPixels, 10);
  EXPECT_GT(paperPixels, cell.cx * cell.cy / 3);
}

INSTANTIATE_TEST_SUITE_P(Colours, TextTest,
                         testing::Values(TextCase{"RedOnYellow", true, kRed, kYellow},
                                         TextCase{"BlackOnWhiteFromTheStart", false, RGB(0, 0, 0),
                                                  RGB(255, 255, 255)}),
                         test_support::CaseName());

TEST(GdiDC, EmptyTextDrawsNothing) {
  CMemoryCanvas canvas(kWidth, kHeight, kBlue);
  {
    CGdiDC dc(canvas.Dc());
    dc.TextOut(4, 6, CString());
  }
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) ASSERT_EQ(canvas.At(x, y), kBlue) << x << "," << y;
  }
}

struct CellsCase {
  const char* what;
  FontDescription font;
  const char16_t* text;
  int charactersPerCell;
  int cellWidth;
};

class CellsTest : public testing::TestWithParam<CellsCase> {};

// On paper of the background's colour, a stretch of cells is what the texts of its cells drawn
// one by one, each at its cell, would be: with two characters a cell, as the ruler's numbers
// stand, the second after the first's advance.
TEST_P(CellsTest, HoldTheirTextsAsTextOutsOfEachWould) {
  const CellsCase& cells = GetParam();
  const std::u16string_view text = cells.text;
  const auto perCell = static_cast<std::size_t>(cells.charactersPerCell);
  CFont font(cells.font);
  CMemoryCanvas stretch(kWidth + 20, kHeight, kBlue);
  CMemoryCanvas oneByOne(kWidth + 20, kHeight, kBlue);
  for (CMemoryCanvas* canvas : {&stretch, &oneByOne}) {
    CGdiDC dc(canvas->Dc());
    dc.SelectObject(font);
    dc.SetTextColor(kRed);
    dc.SetBkColor(kBlue);
    if (canvas == &stretch) {
      dc.TextOutInCells(3, 4, CString(text), cells.cellWidth, cells.charactersPerCell);
      continue;
    }
    for (std::size_t first = 0; first < text.size(); first += perCell) {
      dc.TextOut(3 + static_cast<int>(first / perCell) * cells.cellWidth, 4,
                 CString(text.substr(first, perCell)));
    }
  }
  int inkPixels = 0;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth + 20; ++x) {
      ASSERT_EQ(stretch.At(x, y), oneByOne.At(x, y)) << x << "," << y;
      inkPixels += stretch.At(x, y) != kBlue ? 1 : 0;
    }
  }
  EXPECT_GT(inkPixels, 20);
}

INSTANTIATE_TEST_SUITE_P(Stretches, CellsTest,
                         testing::Values(CellsCase{"OneACell", kCourierNewMedium20, u"1 .W", 1, 16},
                                         CellsCase{"TwoACell", paint::kSmallFont, u" 1 2 9101169",
                                                   2, 13}),
                         test_support::CaseName());

// With a background of another colour, one box runs under all the cells, the spare room of a
// narrow character included, and an empty text draws nothing.
TEST(GdiDC, CellsShareOneBoxAsWideAsTheCells) {
  constexpr int kCellWidth = 16;
  CFont font(kCourierNewMedium20);
  CMemoryCanvas box(kWidth + 20, kHeight, kBlue);
  int cellHeight = 0;
  {
    CGdiDC dc(box.Dc());
    dc.SelectObject(font);
    dc.SetTextColor(kRed);
    dc.SetBkColor(kYellow);
    dc.TextOutInCells(3, 4, u"1 .W", kCellWidth, 1);
    dc.TextOutInCells(70, 4, CString(), kCellWidth, 1);
    cellHeight = dc.GetTextMetrics().tmHeight;
  }
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth + 20; ++x) {
      const bool inBox = x >= 3 && x < 3 + 4 * kCellWidth && y >= 4 && y < 4 + cellHeight;
      if (!inBox) {
        ASSERT_EQ(box.At(x, y), kBlue) << x << "," << y;
      }
    }
  }
  for (const int column : {0, 1, 2, 3}) {
    EXPECT_EQ(box.At(3 + column * kCellWidth + kCellWidth - 1, 4), kYellow) << column;
  }
  EXPECT_EQ(box.At(3 + 4 * kCellWidth - 1, 4 + cellHeight - 1), kYellow);
}

struct FontCase {
  const char* what;
  FontDescription font;
};

class FontTest : public testing::TestWithParam<FontCase> {};

// A positive height asks for the character cell, ascent plus descent; the font's own measures
// and the context's agree.
TEST_P(FontTest, CellIsTheHeightAskedFor) {
  CMemoryCanvas canvas(kWidth, kHeight, kBlue);
  CFont font(GetParam().font);
  CGdiDC dc(canvas.Dc());
  dc.SelectObject(font);
  const TextMetrics metrics = dc.GetTextMetrics();
  EXPECT_EQ(metrics.tmHeight, GetParam().font.cellHeight);
  EXPECT_GT(metrics.tmInternalLeading, 0);
  EXPECT_LT(metrics.tmInternalLeading, GetParam().font.cellHeight / 2);
  EXPECT_EQ(font.Metrics().tmHeight, metrics.tmHeight);
  EXPECT_EQ(font.Metrics().tmInternalLeading, metrics.tmInternalLeading);
}

INSTANTIATE_TEST_SUITE_P(PainterFonts, FontTest,
                         testing::Values(FontCase{"CourierNewMedium20", kCourierNewMedium20},
                                         FontCase{"Arial12", paint::kSmallFont},
                                         FontCase{"ArialBold19", paint::kBoldFont},
                                         FontCase{"ArialExtraBold20", paint::kBadgeFont}),
                         test_support::CaseName());

// Each selection gives back the font it replaces, the context's own first; at the end the
// context has its own font again.
TEST(GdiDC, SelectionGivesBackTheFontReplacedAndEndsWithTheContextsOwn) {
  CMemoryCanvas canvas(kWidth, kHeight, kBlue);
  HGDIOBJ initial = GetCurrentObject(canvas.Dc(), OBJ_FONT);
  CFont small(paint::kSmallFont);
  CFont bold(paint::kBoldFont);
  {
    CGdiDC dc(canvas.Dc());
    const TextMetrics own = dc.GetTextMetrics();
    CFont* stock = dc.SelectObject(small);
    ASSERT_NE(stock, nullptr);
    EXPECT_EQ(stock->GetHandle().font, initial);
    EXPECT_EQ(dc.SelectObject(bold), &small);
    EXPECT_EQ(GetCurrentObject(canvas.Dc(), OBJ_FONT), bold.GetHandle().font);
    EXPECT_EQ(dc.SelectObject(*stock), &bold);
    EXPECT_EQ(dc.GetTextMetrics().tmHeight, own.tmHeight);
    dc.SelectObject(bold);
  }
  EXPECT_EQ(GetCurrentObject(canvas.Dc(), OBJ_FONT), initial);
}

}  // namespace
}  // namespace platform::win32
