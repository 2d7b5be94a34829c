#include "paint/grid_tooltip.h"

#include <array>        // std::array
#include <optional>     // std::optional
#include <string>       // std::string, std::to_string, std::u16string
#include <string_view>  // std::string_view
#include <vector>       // std::vector

#include "paint/cell_marks.h"
#include "tle/catalog_number.h"
#include "tle/fields.h"
#include "tle/strict_rules.h"
#include "tle/strict_words.h"

namespace paint {
namespace {

// The tooltips are made in UTF-8, as the field table and the strict check's words are.
void AppendLatin1(std::string& text, unsigned char byte) {
  if (byte < 0x80) {
    text += static_cast<char>(byte);
    return;
  }
  text += static_cast<char>(0xC0 | (byte >> 6));
  text += static_cast<char>(0x80 | (byte & 0x3F));
}

std::string Number(int value) { return std::to_string(value); }

// A byte as the tooltip names it: a printable character in quotes, a control byte by its code,
// and a byte from 0x80 up by its Latin-1 character and its code, since some of those look blank.
std::string ByteName(unsigned char byte) {
  constexpr std::string_view kHexDigits = "0123456789ABCDEF";
  std::string code = std::string("byte 0x") + kHexDigits[byte >> 4] + kHexDigits[byte & 0xF];
  if (byte < 0x20 || byte == 0x7F) return code;
  std::string quoted = "'";
  AppendLatin1(quoted, byte);
  quoted += '\'';
  return byte < 0x80 ? quoted : quoted + " (" + code + ")";
}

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

std::string_view Requirement(tle::ColumnRule rule) {
  switch (rule) {
    case tle::ColumnRule::kBlank:
      return "a blank";
    case tle::ColumnRule::kPoint:
      return "'.'";
    case tle::ColumnRule::kExponentSign:
      return "'-' or '+'";
    case tle::ColumnRule::kChecksum:
    case tle::ColumnRule::kNone:
      break;
  }
  return {};
}

// What a marked cell should hold and what it holds; empty for a cell that shows no mark.
std::string FaultLine(int lineNumber, const tle::LineBuffer& line, int index) {
  const unsigned char byte = line[index];
  const tle::ColumnRule rule = tle::ColumnRuleAt(lineNumber, index);
  const int digit = ExpectedDigit(line);
  if (byte == 0 || !MarkCell(lineNumber, rule, byte, digit)) return {};
  const std::string column = Number(index + 1);
  if (rule == tle::ColumnRule::kChecksum) {
    const std::string found =
        byte >= '0' && byte <= '9' ? std::string(1, static_cast<char>(byte)) : ByteName(byte);
    return "Column " + column + ": checksum digit " + Number(digit) + ", found " + found;
  }
  return "Column " + column + " must be " + std::string(Requirement(rule)) + ", found " +
         ByteName(byte);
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
      tle::AppendStrictFindingWords(finding, ByteName(finding.found), words);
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
