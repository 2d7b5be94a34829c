#include "paint/grid_frame.h"

#include <string>       // std::u16string
#include <string_view>  // std::u16string_view

#include "paint/panel_fonts.h"

namespace paint {
namespace {

// The ruler and the first column keep this distance from the panel's left edge, at 96 dpi.
constexpr int kLeftMargin = 15;
// Cells are as wide as the panel divided by this, one less than the columns of a line.
constexpr int kWidthDivisor = tle::kTleLineLength - 1;
// The frame's outline, at 96 dpi.
constexpr int kOutlineWidth = 1;

// The cell width of a panel `width` pixels wide: at 96 dpi the width divided, at any other dpi
// the cell of the same panel at 96 dpi, scaled and rounded down. Rounded up, 69 cells and the
// margin could outgrow a panel that holds them at 96 dpi.
int CellWidth(int width, int dpi) {
  const int cellAt96 = platform::UnscaleFromDpi(width, dpi) / kWidthDivisor;
  return cellAt96 * dpi / platform::kBaseDpi;
}

int Pitch(platform::TextMetrics metrics) { return metrics.tmHeight + metrics.tmInternalLeading; }

// Each column's number as "%2d" formats it, a blank before a single digit: two characters a
// column.
constexpr int kRulerCharacters = 2;

// Column 7 gives " 7" and column 42 gives "42", so the 69 columns make 138 characters and a
// number's place in the text follows from its column alone.
platform::CString RulerText() {
  std::u16string text;
  for (int column = 1; column <= tle::kTleLineLength; ++column) {
    text.push_back(static_cast<char16_t>(column < 10 ? u' ' : u'0' + column / 10));
    text.push_back(static_cast<char16_t>(u'0' + column % 10));
  }
  return platform::CString(text);
}

}  // namespace

GridGeometry MakeGridGeometry(platform::ClientRect rect, platform::TextMetrics small,
                              platform::TextMetrics bold) {
  const int rulerTop = rect.top + Pitch(small);
  return {.firstColumnX = rect.left + platform::ScaleToDpi(kLeftMargin, rect.dpi),
          .cellWidth = CellWidth(rect.right - rect.left, rect.dpi),
          .rulerTop = rulerTop,
          .line1Top = rulerTop + Pitch(bold),
          .line2Top = rulerTop + 2 * Pitch(bold),
          .rowPitch = Pitch(bold)};
}

std::optional<GridCell> GridCellAt(platform::ClientRect rect, int x, int y) {
  const GridGeometry geometry =
      MakeGridGeometry(rect, platform::CFont(platform::ScaleToDpi(kSmallFont, rect.dpi)).Metrics(),
                       platform::CFont(platform::ScaleToDpi(kBoldFont, rect.dpi)).Metrics());
  if (geometry.cellWidth <= 0 || x < geometry.firstColumnX || y < geometry.line1Top) {
    return std::nullopt;
  }
  const int index = (x - geometry.firstColumnX) / geometry.cellWidth;
  const int row = (y - geometry.line1Top) / geometry.rowPitch;
  if (index >= tle::kTleLineLength || row > 1) return std::nullopt;
  return GridCell{.lineNumber = row + 1, .index = index};
}

platform::CString CellText(unsigned char byte) {
  const char16_t character = byte;
  return byte == 0 ? platform::CString() : platform::CString(std::u16string_view(&character, 1));
}

GridFrame::GridFrame(platform::CDC& dc, platform::ClientRect rect)
    : m_dc(dc),
      m_small(platform::CFont(platform::ScaleToDpi(kSmallFont, rect.dpi))),
      m_bold(platform::CFont(platform::ScaleToDpi(kBoldFont, rect.dpi))),
      m_kept(dc.SelectObject(m_small)),
      m_geometry(MakeGridGeometry(rect, m_small.Metrics(), m_bold.Metrics())) {
  m_dc.Rectangle(rect.left, rect.top, rect.right, rect.bottom,
                 platform::ScaleToDpi(kOutlineWidth, rect.dpi));
}

GridFrame::~GridFrame() { m_dc.SelectObject(*m_kept); }

void GridFrame::DrawRulerAndSelectBold() {
  m_dc.SelectObject(m_small);
  m_dc.TextOutInCells(m_geometry.ColumnX(0), m_geometry.rulerTop, RulerText(), m_geometry.cellWidth,
                      kRulerCharacters);
  m_dc.SelectObject(m_bold);
}

void GridFrame::DrawLine(int lineNumber, const tle::LineBuffer& bytes, const LineMarks& marks) {
  const int top = m_geometry.LineTop(lineNumber);
  m_dc.SetTextColor(platform::kColours.black);
  m_dc.SetBkColor(platform::kColours.white);
  std::u16string stretch;
  int stretchStart = 0;
  // Sends out the collected characters from the column where they began, then empties the stretch
  // so that the next one starts afresh.
  const auto drawStretch = [&] {
    m_dc.TextOutInCells(m_geometry.ColumnX(stretchStart), top, platform::CString(stretch),
                        m_geometry.cellWidth, 1);
    stretch.clear();
  };
  for (int index = 0; index < tle::kTleLineLength; ++index) {
    const unsigned char byte = bytes[index];
    // A zero byte ends the stretch as a mark does: left out of a running text, it would shift the
    // characters after it one cell to the left. If only index 8 is marked and no byte is zero,
    // indices 0 to 7 go out together, 8 alone, and 9 to 68 after the loop.
    if (byte != 0 && !marks[index]) {
      if (stretch.empty()) stretchStart = index;
      stretch.push_back(byte);
      continue;
    }
    drawStretch();
    if (byte == 0) continue;
    const CellMark& mark = *marks[index];
    if (mark.text) m_dc.SetTextColor(*mark.text);
    m_dc.SetBkColor(mark.background);
    m_dc.TextOut(m_geometry.ColumnX(index), top, CellText(byte));
    // drawStretch sets no colours itself, so the mark's colours have to be undone before the next
    // stretch.
    m_dc.SetTextColor(platform::kColours.black);
    m_dc.SetBkColor(platform::kColours.white);
  }
  drawStretch();
}

}  // namespace paint
