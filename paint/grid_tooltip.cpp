#include "paint/grid_tooltip.h"

#include <array>        // std::array
#include <optional>     // std::optional
#include <string>       // std::string, std::to_string, std::u16string
#include <string_view>  // std::string_view
#include <vector>       // std::vector

#include "paint/cell_marks.h"
#include "tle/catalog_number.h"
#include "tle/fault_words.h"
#include "tle/faults.h"
#include "tle/fields.h"
#include "tle/layout.h"
#include "tle/strict_rules.h"
#include "tle/strict_words.h"

namespace paint {
namespace {

// The tooltips are made in UTF-8, as the field table and the core's words are.
std::string Number(int value) { return std::to_string(value); }

std::string FieldLine(int lineNumber, int column) {
  const tle::TleField* field = tle::FindTleField(lineNumber, column);
  if (field == nullptr) return {};
  const std::string description(field->description);
  if (field->firstColumn == field->lastColumn) {
    return "Column " + Number(field->firstColumn) + ": " + description;
  }
  return "Columns " + Number(field->firstColumn) + "\u2013" + Number(field->lastColumn) + ": " +
         description;
}

// The fault that marks a cell, in the core's words, placed by its column: "Column 24: expected
// '.', found ' ' in the epoch (...)"; empty for a cell that shows no mark. The grid marks by a
// test of its own, so that a byte the verdict lets pass, such as 0xB7 in a blank column, is
// worded too.
std::string FaultLine(int lineNumber, const tle::LineBuffer& line, int index) {
  const unsigned char byte = line[index];
  const tle::ColumnRule rule = tle::ColumnRuleAt(lineNumber, index);
  const int digit = ExpectedDigit(line);
  if (byte == 0 || !MarkCell(lineNumber, rule, byte, digit)) return {};
  const tle::TleFault fault = rule == tle::ColumnRule::kChecksum
                                  ? tle::TleFault{tle::TleFaultKind::kChecksum, index + 1, byte,
                                                  static_cast<unsigned char>('0' + digit), rule}
                                  : tle::TleFault{tle::TleFaultKind::kCharacter, index + 1, byte,
                                                  tle::RequiredCharacter(rule), rule};
  std::string words = "Column " + Number(fault.column) + ": ";
  tle::AppendFaultWords(lineNumber, fault, byte, words);
  return words;
}

// The number that the cell's line holds in its catalog columns, as the dialog reads it: "Reads
// as catalog number 270446, Alpha-5 T0446"; empty for a cell outside those columns.
std::string CatalogLine(const tle::LineBuffer& line, int index) {
  if (!tle::kCatalogNumberColumns.Holds(index)) return {};
  const int number = tle::LineCatalogNumber(line);
  std::string words = "Reads as catalog number " + Number(number);
  if (tle::ReadsAsAlpha5(line)) {
    tle::CatalogText text{};
    words.append(", Alpha-5 ").append(tle::EncodeCatalogNumber(number, text));
  }
  return words;
}

// What the strict check finds in the cell's column, or in the number that holds it.
std::string FindingLine(const tle::LineBuffer& line1, const tle::LineBuffer& line2, GridCell cell) {
  std::vector<tle::StrictFinding> findings;
  tle::ListStrictFindings(line1, line2, findings);
  const int column = cell.index + 1;
  for (const tle::StrictFinding& finding : findings) {
    if (finding.line == cell.lineNumber && finding.column <= column &&
        column <= finding.lastColumn) {
      std::string words = "Strict check: ";
      tle::AppendStrictFindingWords(finding, finding.found, words);
      return words;
    }
  }
  return {};
}

}  // namespace

platform::CString GridCellToolTip(const GridLines& grid, GridCell cell) {
  const tle::LineBuffer& line = cell.lineNumber == 1 ? grid.line1 : grid.line2;
  std::array<std::string, 4> parts{
      "Line " + Number(cell.lineNumber) + ", column " + Number(cell.index + 1),
      FieldLine(cell.lineNumber, cell.index + 1)};
  // A marked cell is explained by its mark; the strict check speaks where the grid shows none.
  if (grid.checked) {
    parts[2] = CatalogLine(line, cell.index);
    parts[3] = FaultLine(cell.lineNumber, line, cell.index);
    if (parts[3].empty()) parts[3] = FindingLine(grid.line1, grid.line2, cell);
  }
  std::string tip;
  for (const std::string& part : parts) {
    if (part.empty()) continue;
    if (!tip.empty()) tip += '\n';
    tip += part;
  }
  return platform::CString::FromUtf8(tip);
}

platform::CString GridToolTipAt(const platform::ClientRect& rect, int x, int y,
                                const GridLines& grid) {
  const std::optional<GridCell> cell = GridCellAt(rect, x, y);
  return cell ? GridCellToolTip(grid, *cell) : platform::CString();
}

platform::CString GridLinesText(const tle::LineBuffer& line1, const tle::LineBuffer& line2) {
  std::u16string text(line1.begin(), line1.begin() + tle::LineLength(line1));
  text += u'\n';
  text.append(line2.begin(), line2.begin() + tle::LineLength(line2));
  return platform::CString(text);
}

}  // namespace paint
