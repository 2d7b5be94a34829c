#pragma once
// What the debug grid and the template grid share: their fonts, their geometry, the frame and
// the column ruler, and the text of a cell.

#include <array>     // std::array
#include <optional>  // std::optional

#include "paint/cell_marks.h"
#include "platform/device_context.h"
#include "tle/element_line.h"

namespace paint {

// Where the columns and rows of a grid stand in its panel, in pixels.
struct GridGeometry {
  int firstColumnX;
  int cellWidth;
  int rulerTop;
  int line1Top;
  int line2Top;
  int rowPitch;

  [[nodiscard]] int ColumnX(int index) const { return firstColumnX + index * cellWidth; }
  [[nodiscard]] int LineTop(int lineNumber) const { return lineNumber == 1 ? line1Top : line2Top; }
};

// The geometry for the metrics of the ruler font and the character font at the rectangle's dpi.
// Each pitch adds the internal leading to a cell height that already holds it. The cell width
// divides by one column fewer than the grid has, so the grid is not fitted to the panel: column
// 69 starts inside a panel only when the width leaves room beyond 68 cells and the margin. At
// any dpi but 96 the margin and the cell are those of the same panel at 96 dpi, scaled, so that
// the grid keeps its proportions: a panel that grows with the dialog's font shows its 69 columns
// at every scale as it does at 100 %.
GridGeometry MakeGridGeometry(platform::ClientRect rect, platform::TextMetrics small,
                              platform::TextMetrics bold);

// A character cell of element line 1 or 2, by the line's 0-based index.
struct GridCell {
  int lineNumber;
  int index;
};

// The character cell under the point (x, y) of a grid panel of client rectangle `rect`; none over
// the ruler, the margins, or beyond column 69.
std::optional<GridCell> GridCellAt(platform::ClientRect rect, int x, int y);

// The text of a cell: nothing for a zero byte, else the byte's Latin-1 character (0xA0, the
// no-break space, looks blank).
platform::CString CellText(unsigned char byte);

// The marks of a line's cells by index, none for a cell drawn black on white.
using LineMarks = std::array<std::optional<CellMark>, tle::kTleLineLength>;

// One paint of a grid. Construction makes the fonts, takes both pitches from the fonts' own
// measures, without selecting either, and draws the frame over the whole rectangle; destruction
// selects the font it found back into the context, and only then are the fonts destroyed.
class GridFrame {
 public:
  GridFrame(platform::CDC& dc, platform::ClientRect rect);
  GridFrame(const GridFrame&) = delete;
  GridFrame& operator=(const GridFrame&) = delete;
  ~GridFrame();

  // Draws the ruler's numbers of every column in one text, in the colours in force, then selects
  // the character font. The ruler's row lies clear of the cells, so it is drawn whole before
  // them, with one selection of each font.
  void DrawRulerAndSelectBold();
  // Draws the cells of line `lineNumber` (1 or 2) in the font in force, black on white but for
  // the marked ones, and leaves black on white in force. A stretch of unmarked cells goes out as
  // one text in cells; a marked cell is drawn alone, its box as wide as its character. A zero
  // byte's cell stays empty.
  void DrawLine(int lineNumber, const tle::LineBuffer& bytes, const LineMarks& marks);

 private:
  platform::CDC& m_dc;
  platform::CFont m_small;
  platform::CFont m_bold;
  platform::CFont* m_kept;
  GridGeometry m_geometry{};
};

}  // namespace paint
