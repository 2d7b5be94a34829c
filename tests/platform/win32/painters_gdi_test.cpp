// The three painted panels drawn through the GDI device context into a memory bitmap at the
// dialog's panel sizes: cells where the grid geometry puts them, marked cells on yellow or
// black, and the badge's colours.
#include <gtest/gtest.h>

#include <algorithm>    // std::copy_n, std::count, std::max, std::min
#include <set>          // std::set
#include <string>       // std::string
#include <string_view>  // std::string_view
#include <utility>      // std::pair
#include <vector>       // std::vector

#include "paint/grid_frame.h"
#include "paint/panel.h"
#include "paint/panel_fonts.h"
#include "paint/panel_state.h"
#include "platform/win32/gdi_dc.h"
#include "tests/platform/win32/memory_canvas.h"
#include "tests/support/ao91_set.h"
#include "tests/support/case_name.h"
#include "tests/support/panel_grid.h"
#include "tle/template_set.h"

namespace {

using platform::ClientRect;
using test_support::kCellHeight;
using test_support::kGridGeometry;
using test_support::PrintTo;  // NOLINT(misc-unused-using-decls): GoogleTest's printer uses it
using win32_test::CMemoryCanvas;
using win32_test::PixelIndex;

// The panels of the dialog at its font: 617 x 57 and 49 x 18 dialog units.
constexpr ClientRect kGridPanel{0, 0, 925, 93};
// Both panels start at (0, 0), so right and bottom double as width and height; Render sizes its
// canvas from them, and the pixel helpers use right as the row length.
constexpr ClientRect kStatusPanel{0, 0, 73, 29};

constexpr COLORREF kFace = RGB(240, 240, 240);  // the dialog's background under the panels
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kGreen = RGB(0, 255, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kYellow = RGB(255, 255, 0);

// Returns a copy of `line` with one byte replaced. Columns count from 1, so column 9 is index 8,
// and the column must lie within the line, since nothing checks it. The byte comes as an int so
// that values above 0x7F, such as 0xB7, can be passed without a cast.
std::string Edited(std::string_view line, int column, int byte) {
  std::string edited(line);
  edited[static_cast<std::size_t>(column - 1)] = static_cast<char>(byte);
  return edited;
}

// Text longer than kTleLineLength is cut; shorter text leaves the rest of the buffer zero, so ""
// gives an all-zero line.
tle::LineBuffer MakeLine(std::string_view text) {
  tle::LineBuffer line{};
  std::copy_n(text.begin(), std::min<std::size_t>(text.size(), tle::kTleLineLength), line.begin());
  return line;
}

// A picture of one paint of a panel showing `state` over the dialog's background.
std::vector<COLORREF> Render(const paint::PanelState& state, ClientRect panel) {
  CMemoryCanvas canvas(panel.right, panel.bottom, kFace);
  {
    platform::win32::CGdiDC dc(canvas.Dc());
    paint::PaintPanel(dc, panel, state);
  }
  std::vector<COLORREF> pixels;
  for (int y = 0; y < panel.bottom; ++y) {
    for (int x = 0; x < panel.right; ++x) pixels.push_back(canvas.At(x, y));
  }
  return pixels;
}

// `panel` must be the one the image was rendered with, because its width turns (x, y) into an
// index; the index itself is not checked.
COLORREF Pixel(const std::vector<COLORREF>& image, ClientRect panel, int x, int y) {
  return image[PixelIndex(x, y, panel.right)];
}

std::vector<COLORREF> RenderDebugGrid(std::string_view line1, std::string_view line2) {
  const tle::LineBuffer buffer1 = MakeLine(line1);
  const tle::LineBuffer buffer2 = MakeLine(line2);
  return Render(paint::DebugGridState{.line1 = buffer1, .line2 = buffer2}, kGridPanel);
}

int CountColour(const std::vector<COLORREF>& image, COLORREF colour) {
  return static_cast<int>(std::count(image.begin(), image.end(), colour));
}

// Collects the distinct colours over the whole cell, text included; a set with one entry means
// that nothing is visible on the background. Columns count from 1 here and from 0 in ColumnX,
// hence the minus one.
std::set<COLORREF> CellColours(const std::vector<COLORREF>& image, int lineNumber, int column) {
  const int left = kGridGeometry.ColumnX(column - 1);
  const int top = kGridGeometry.LineTop(lineNumber);
  std::set<COLORREF> colours;
  for (int y = top; y < top + kCellHeight; ++y) {
    for (int x = left; x < left + kGridGeometry.cellWidth; ++x) {
      colours.insert(Pixel(image, kGridPanel, x, y));
    }
  }
  return colours;
}

// The background of a cell's text box, from its top row, where no digit or letter reaches.
COLORREF CellBackground(const std::vector<COLORREF>& image, int lineNumber, int column) {
  return Pixel(image, kGridPanel, kGridGeometry.ColumnX(column - 1) + 1,
               kGridGeometry.LineTop(lineNumber));
}

using Cells = std::vector<std::pair<int, int>>;  // (line, column)

Cells MarkedCells(const std::vector<COLORREF>& image) {
  Cells marked;
  for (const int lineNumber : {1, 2}) {
    for (int column = 1; column <= tle::kTleLineLength; ++column) {
      const COLORREF background = CellBackground(image, lineNumber, column);
      if (background == kYellow || background == kBlack) marked.emplace_back(lineNumber, column);
    }
  }
  return marked;
}

// True when the three channels average below 128. The sum is taken as int, so it does not wrap at
// 255; kFace gives 720 against a limit of 384 and is not dark, while softened edges of black text
// can still count.
bool IsDark(COLORREF colour) {
  return GetRValue(colour) + GetGValue(colour) + GetBValue(colour) < 3 * 128;
}

// The GDI's fonts give the grid the geometry that the pixel tests of every backend assume.
TEST(PaintersOnGdi, GridGeometryAtTheDialogsFont) {
  const paint::GridGeometry geometry =
      paint::MakeGridGeometry(kGridPanel, platform::CFont(paint::kSmallFont).Metrics(),
                              platform::CFont(paint::kBoldFont).Metrics());

  EXPECT_EQ(geometry.firstColumnX, kGridGeometry.firstColumnX);
  EXPECT_EQ(geometry.cellWidth, kGridGeometry.cellWidth);
  EXPECT_EQ(geometry.rulerTop, kGridGeometry.rulerTop);
  EXPECT_EQ(geometry.line1Top, kGridGeometry.line1Top);
  EXPECT_EQ(geometry.line2Top, kGridGeometry.line2Top);
  EXPECT_EQ(geometry.rowPitch, kGridGeometry.rowPitch);
  EXPECT_EQ(platform::CFont(paint::kBoldFont).Metrics().tmHeight, kCellHeight);
}

struct MarkCase {
  const char* what;
  std::string line1;
  std::string line2;
  std::pair<int, int> cell;  // (line, column)
  COLORREF background;
  COLORREF ink;  // the background again for a cell that shows no character
  // Every marked cell of both lines, not just `cell`, so a mark that appears elsewhere fails the
  // case too.
  Cells marked;
};

class DebugGridMarks : public testing::TestWithParam<MarkCase> {};

TEST_P(DebugGridMarks, MarkedCellsAndTheirColours) {
  const MarkCase& given = GetParam();
  const std::vector<COLORREF> image = RenderDebugGrid(given.line1, given.line2);

  EXPECT_EQ(MarkedCells(image), given.marked);
  const auto [lineNumber, column] = given.cell;
  EXPECT_EQ(CellBackground(image, lineNumber, column), given.background);
  const std::set<COLORREF> colours = CellColours(image, lineNumber, column);
  // Only membership is asked for, since font smoothing may add shades between ink and background.
  EXPECT_TRUE(colours.contains(given.ink));
  // With no character to show, the cell must be one flat colour; membership alone would pass even
  // with stray ink.
  if (given.ink == given.background) {
    EXPECT_EQ(colours, std::set<COLORREF>{given.background});
  }
}

const std::string kLine1(test_support::kAo91Line1);
const std::string kLine2(test_support::kAo91Line2);

INSTANTIATE_TEST_SUITE_P(
    PaintersOnGdi, DebugGridMarks,
    testing::Values(
        MarkCase{"RightSet", kLine1, kLine2, {1, 24}, kWhite, kBlack, {}},
        MarkCase{
            "WrongBlankLine1", Edited(kLine1, 9, 'H'), kLine2, {1, 9}, kYellow, kRed, {{1, 9}}},
        MarkCase{"WrongBlankLine2",
                 kLine1,
                 Edited(kLine2, 8, '1'),
                 {2, 8},
                 kYellow,
                 kRed,
                 {{2, 8}, {2, 69}}},
        MarkCase{"WrongPointLine1",
                 Edited(kLine1, 24, '0'),
                 kLine2,
                 {1, 24},
                 kYellow,
                 kGreen,
                 {{1, 24}}},
        MarkCase{"WrongPointLine2",
                 kLine1,
                 Edited(kLine2, 12, '0'),
                 {2, 12},
                 kYellow,
                 kBlack,
                 {{2, 12}}},
        MarkCase{"StarForAnExponentSignLine1",
                 Edited(kLine1, 51, '*'),
                 kLine2,
                 {1, 51},
                 kYellow,
                 kBlue,
                 {{1, 51}, {1, 69}}},
        MarkCase{"WrongChecksumDigit",
                 Edited(kLine1, 69, '7'),
                 kLine2,
                 {1, 69},
                 kBlack,
                 kWhite,
                 {{1, 69}}},
        MarkCase{"MiddleDotInABlankColumn",
                 Edited(kLine1, 18, 0xB7),
                 kLine2,
                 {1, 18},
                 kYellow,
                 kRed,
                 {{1, 18}}},
        MarkCase{
            "NoBreakSpaceUnmarked", Edited(kLine1, 18, 0xA0), kLine2, {1, 18}, kWhite, kWhite, {}},
        MarkCase{"ShortLine", kLine1.substr(0, 20), kLine2, {1, 24}, kWhite, kWhite, {}}),
    test_support::CaseName());

TEST(PaintersOnGdi, EmptyBuffersShowFrameAndRulerOnly) {
  const std::vector<COLORREF> image = RenderDebugGrid("", "");

  for (int y = kGridGeometry.line1Top; y < kGridPanel.bottom - 1; ++y) {
    for (int x = 1; x < kGridPanel.right - 1; ++x) {
      ASSERT_EQ(Pixel(image, kGridPanel, x, y), kWhite) << x << "," << y;
    }
  }
  // The frame's corners, at the last pixels inside the 925 by 93 panel: 925 - 1 = 924 and 93 - 1 =
  // 92.
  for (const auto& [x, y] : {std::pair{0, 0}, {924, 0}, {0, 92}, {924, 92}}) {
    EXPECT_EQ(Pixel(image, kGridPanel, x, y), kBlack) << x << "," << y;
  }
  // One dark pixel in a column's part of the ruler is enough; which digits are drawn is not
  // checked.
  for (int column = 1; column <= tle::kTleLineLength; ++column) {
    int dark = 0;
    for (int y = kGridGeometry.rulerTop; y < kGridGeometry.line1Top; ++y) {
      for (int x = kGridGeometry.ColumnX(column - 1);
           x < kGridGeometry.ColumnX(column - 1) + kGridGeometry.cellWidth; ++x) {
        dark += IsDark(Pixel(image, kGridPanel, x, y)) ? 1 : 0;
      }
    }
    EXPECT_GT(dark, 0) << "no ruler number over column " << column;
  }
}

// The template's 0xA0 blanks look like its plain ones, and its picture is the debug grid's for
// the same lines, on every paint.
TEST(PaintersOnGdi, TemplateIsTheAo91SetWithoutMarks) {
  const std::vector<COLORREF> image = Render(paint::TemplateGridState{}, kGridPanel);

  EXPECT_TRUE(MarkedCells(image).empty());
  for (const COLORREF colour : {kRed, kGreen, kBlue, kYellow}) {
    EXPECT_EQ(CountColour(image, colour), 0);
  }
  EXPECT_EQ(image, RenderDebugGrid(kLine1, kLine2));
  EXPECT_EQ(image, Render(paint::TemplateGridState{}, kGridPanel));
}

struct BadgeCase {
  const char* what;
  std::ptrdiff_t tleLength;
  bool valid;
  // kFace doubles as the signal for "no badge" and sends the test down its early return.
  COLORREF ink;  // the word's colour; the face colour when no badge is drawn
  COLORREF background;
};

class StatusBadge : public testing::TestWithParam<BadgeCase> {};

// The badge is a box of its colour from (1, 1), as high as the badge font's cell, and nothing
// else; without a badge the panel is left as it was.
TEST_P(StatusBadge, ColoursFollowTextLengthAndVerdict) {
  const BadgeCase& given = GetParam();
  const std::vector<COLORREF> image = Render(
      paint::StatusBadgeState{.tleLength = given.tleLength, .valid = given.valid}, kStatusPanel);

  if (given.ink == kFace) {
    EXPECT_EQ(CountColour(image, kFace), kStatusPanel.right * kStatusPanel.bottom);
    return;
  }
  const int cell = paint::kBadgeFont.cellHeight;
  EXPECT_EQ(Pixel(image, kStatusPanel, 0, 0), kFace);
  EXPECT_EQ(Pixel(image, kStatusPanel, 1, 1), given.background);
  EXPECT_EQ(Pixel(image, kStatusPanel, 1, cell), given.background);
  EXPECT_EQ(Pixel(image, kStatusPanel, 1, cell + 1), kFace);
  EXPECT_GT(CountColour(image, given.ink), 20);
}

INSTANTIATE_TEST_SUITE_P(PaintersOnGdi, StatusBadge,
                         testing::Values(BadgeCase{"NoText", 0, true, kFace, kFace},
                                         BadgeCase{"TwoCharacters", 2, false, kFace, kFace},
                                         BadgeCase{"Invalid", 3, false, kRed, kYellow},
                                         BadgeCase{"Valid", 3, true, kBlue, kWhite}),
                         test_support::CaseName());

// The painters at the dpi of a display scaled to 125, 150 and 200 %, on panels that grow with
// the dialog's font, against the same paint at 96 dpi: every column and its ruler number stand
// inside the whole frame, and the picture is the one at 96 dpi scaled.
struct ScaleCase {
  const char* what;
  int dpi;
};

// A panel of `atBaseDpi`'s size on a display of `dpi`.
ClientRect ScaledPanel(ClientRect atBaseDpi, int dpi) {
  return {.left = 0,
          .top = 0,
          .right = platform::ScaleToDpi(atBaseDpi.right, dpi),
          .bottom = platform::ScaleToDpi(atBaseDpi.bottom, dpi),
          .dpi = dpi};
}

// Where the ink of a row of cells lies: its leftmost pixel in each column's cell, and the row's
// ink from left to right and top to bottom.
struct RowInk {
  std::vector<int> columnLefts;
  int right = -1;
  int top = -1;
  int bottom = -1;
};

RowInk InkOfRow(const std::vector<COLORREF>& image, ClientRect panel,
                const paint::GridGeometry& geometry, int top, int height) {
  RowInk ink;
  for (int column = 0; column < tle::kTleLineLength; ++column) {
    int left = -1;
    for (int x = geometry.ColumnX(column); x < geometry.ColumnX(column + 1) && left < 0; ++x) {
      for (int y = top; y < top + height; ++y) {
        if (x < panel.right && IsDark(Pixel(image, panel, x, y))) left = x;
      }
    }
    ink.columnLefts.push_back(left);
  }
  const int outline = platform::ScaleToDpi(1, panel.dpi);
  for (int y = top; y < top + height; ++y) {
    for (int x = outline; x < panel.right - outline; ++x) {
      if (!IsDark(Pixel(image, panel, x, y))) continue;
      ink.right = std::max(ink.right, x);
      if (ink.top < 0) ink.top = y;
      ink.bottom = y;
    }
  }
  return ink;
}

class ScaledPainters : public testing::TestWithParam<ScaleCase> {};

TEST_P(ScaledPainters, GridShowsEveryColumnInItsWholeFrame) {
  const int dpi = GetParam().dpi;
  const ClientRect panel = ScaledPanel(kGridPanel, dpi);
  const std::vector<COLORREF> image = Render(paint::TemplateGridState{}, panel);
  const int outline = platform::ScaleToDpi(1, dpi);

  for (int x = 0; x < panel.right; ++x) {
    for (int band = 0; band < outline; ++band) {
      ASSERT_EQ(Pixel(image, panel, x, band), kBlack) << x;
      ASSERT_EQ(Pixel(image, panel, x, panel.bottom - 1 - band), kBlack) << x;
    }
  }
  for (int y = 0; y < panel.bottom; ++y) {
    for (int band = 0; band < outline; ++band) {
      ASSERT_EQ(Pixel(image, panel, band, y), kBlack) << y;
      ASSERT_EQ(Pixel(image, panel, panel.right - 1 - band, y), kBlack) << y;
    }
  }
  const paint::GridGeometry geometry = paint::MakeGridGeometry(
      panel, platform::CFont(platform::ScaleToDpi(paint::kSmallFont, dpi)).Metrics(),
      platform::CFont(platform::ScaleToDpi(paint::kBoldFont, dpi)).Metrics());
  const int rulerHeight = geometry.line1Top - geometry.rulerTop;
  const struct {
    int top;
    int height;
    const tle::LineBuffer* line;  // none for the ruler, which numbers every column
  } rows[] = {{geometry.rulerTop, rulerHeight, nullptr},
              {geometry.line1Top, geometry.rowPitch, &tle::kTemplateLine1},
              {geometry.line2Top, geometry.rowPitch, &tle::kTemplateLine2}};
  for (const auto& [top, height, line] : rows) {
    const RowInk ink = InkOfRow(image, panel, geometry, top, height);
    for (int column = 0; column < tle::kTleLineLength; ++column) {
      const bool blank = line != nullptr && ((*line)[column] == 0x20 || (*line)[column] == 0xA0);
      EXPECT_EQ(ink.columnLefts[column] >= 0, !blank)
          << "row at " << top << ", column " << column + 1;
    }
    // A blank column of white between the last character and the frame.
    EXPECT_LT(ink.right, panel.right - outline - 1) << "row at " << top;
    EXPECT_LT(ink.bottom, panel.bottom - outline) << "row at " << top;
  }
}

// Each column's ink stands where the same column's ink stands at 96 dpi, scaled; the characters
// are as high, scaled, and so keep their proportions to the cells.
TEST_P(ScaledPainters, GridIsThePictureAt96DpiScaled) {
  const int dpi = GetParam().dpi;
  const auto inkAt = [](ClientRect panel) {
    const std::vector<COLORREF> image = Render(paint::TemplateGridState{}, panel);
    const paint::GridGeometry geometry = paint::MakeGridGeometry(
        panel, platform::CFont(platform::ScaleToDpi(paint::kSmallFont, panel.dpi)).Metrics(),
        platform::CFont(platform::ScaleToDpi(paint::kBoldFont, panel.dpi)).Metrics());
    return std::pair{
        InkOfRow(image, panel, geometry, geometry.line1Top, geometry.rowPitch),
        InkOfRow(image, panel, geometry, geometry.rulerTop, geometry.line1Top - geometry.rulerTop)};
  };
  const auto [line, ruler] = inkAt(ScaledPanel(kGridPanel, dpi));
  const auto [lineAt96, rulerAt96] = inkAt(kGridPanel);
  const auto toBase = [dpi](int pixels) {
    return static_cast<double>(pixels) * platform::kBaseDpi / dpi;
  };
  // The cells are rounded down to whole pixels, some 2 % at 125 %, and the glyphs to the pixel
  // sizes that the font has: a place is near when it is within 2.5 % and 2 pixels.
  const auto tolerance = [](int at96) { return 2.0 + 0.025 * at96; };
  for (int column = 0; column < tle::kTleLineLength; ++column) {
    if (lineAt96.columnLefts[column] >= 0) {  // not a blank
      const int at96 = lineAt96.columnLefts[column];
      EXPECT_NEAR(toBase(line.columnLefts[column]), at96, tolerance(at96))
          << "column " << column + 1;
    }
    const int at96 = rulerAt96.columnLefts[column];
    EXPECT_NEAR(toBase(ruler.columnLefts[column]), at96, tolerance(at96))
        << "ruler over column " << column + 1;
  }
  EXPECT_NEAR(toBase(line.bottom - line.top + 1), lineAt96.bottom - lineAt96.top + 1, 1.5);
  EXPECT_NEAR(toBase(ruler.bottom - ruler.top + 1), rulerAt96.bottom - rulerAt96.top + 1, 1.5);
  EXPECT_NEAR(toBase(line.top), lineAt96.top, 2.0);
}

TEST_P(ScaledPainters, BadgeStandsInsideItsPanel) {
  const int dpi = GetParam().dpi;
  const ClientRect panel = ScaledPanel(kStatusPanel, dpi);
  const std::vector<COLORREF> image =
      Render(paint::StatusBadgeState{.tleLength = 3, .valid = false}, panel);

  const int inset = dpi / platform::kBaseDpi;
  EXPECT_EQ(Pixel(image, panel, inset - 1, inset - 1), kFace);
  EXPECT_EQ(Pixel(image, panel, inset, inset), kYellow);
  const int cell = platform::CFont(platform::ScaleToDpi(paint::kBadgeFont, dpi)).Metrics().tmHeight;
  EXPECT_EQ(Pixel(image, panel, inset, inset + cell - 1), kYellow);
  EXPECT_EQ(Pixel(image, panel, inset, inset + cell), kFace);
  // The word keeps within the panel: no red in its last column of pixels.
  for (int y = 0; y < panel.bottom; ++y) {
    EXPECT_NE(Pixel(image, panel, panel.right - 1, y), kRed) << y;
  }
  EXPECT_GT(CountColour(image, kRed), platform::ScaleToDpi(20, dpi));
}

INSTANTIATE_TEST_SUITE_P(PaintersOnGdi, ScaledPainters,
                         testing::Values(ScaleCase{"at 100 %", 96}, ScaleCase{"at 125 %", 120},
                                         ScaleCase{"at 150 %", 144}, ScaleCase{"at 200 %", 192}),
                         test_support::CaseName());

}  // namespace
