#include "paint/grid_tooltip.h"

#include <QStringList>  // QStringList
#include <string>       // std::string
#include <vector>       // std::vector

#include "paint/cell_marks.h"
#include "tle/fields.h"
#include "tle/strict_rules.h"
#include "tle/strict_words.h"

namespace paint {
namespace {

// A byte as the tooltip names it: a printable character in quotes, a control byte by its code,
// and a byte from 0x80 up by its Latin-1 character and its code, since some of those look blank.
QString ByteName(unsigned char byte) {
  const QString hex = QString::number(byte, 16).toUpper().rightJustified(2, QLatin1Char('0'));
  QString code = QStringLiteral("byte 0x%1").arg(hex);
  if (byte < 0x20 || byte == 0x7F) return code;
  const QString quoted = QStringLiteral("'%1'").arg(QChar(char16_t{byte}));
  return byte < 0x80 ? quoted : QStringLiteral("%1 (%2)").arg(quoted, code);
}

QString FieldLine(int lineNumber, int column) {
  const tle::TleField* field = tle::FindTleField(lineNumber, column);
  if (field == nullptr) return QString();
  const QString description = QString::fromUtf8(field->description);
  if (field->firstColumn == field->lastColumn) {
    return QStringLiteral("Column %1: %2").arg(field->firstColumn).arg(description);
  }
  return QStringLiteral("Columns %1\u2013%2: %3")
      .arg(field->firstColumn)
      .arg(field->lastColumn)
      .arg(description);
}

QString Requirement(tle::ColumnRule rule) {
  switch (rule) {
    case tle::ColumnRule::kBlank:
      return QStringLiteral("a blank");
    case tle::ColumnRule::kPoint:
      return QStringLiteral("'.'");
    case tle::ColumnRule::kMinus:
      return QStringLiteral("'-'");
    case tle::ColumnRule::kChecksum:
    case tle::ColumnRule::kNone:
      break;
  }
  return QString();
}

// What a marked cell should hold and what it holds; empty for a cell that shows no mark.
QString FaultLine(int lineNumber, const tle::LineBuffer& line, int index) {
  const unsigned char byte = line[index];
  const tle::ColumnRule rule = tle::ColumnRuleAt(lineNumber, index);
  const int digit = ExpectedDigit(line);
  if (byte == 0 || !MarkCell(lineNumber, rule, byte, digit)) return QString();
  const int column = index + 1;
  if (rule == tle::ColumnRule::kChecksum) {
    const QString found =
        byte >= '0' && byte <= '9' ? QString(QChar(char16_t{byte})) : ByteName(byte);
    return QStringLiteral("Column %1: checksum digit %2, found %3")
        .arg(column)
        .arg(digit)
        .arg(found);
  }
  return QStringLiteral("Column %1 must be %2, found %3")
      .arg(column)
      .arg(Requirement(rule), ByteName(byte));
}

// What the strict check finds in the cell's column, or in the number that holds it.
QString FindingLine(const tle::LineBuffer& line1, const tle::LineBuffer& line2, GridCell cell) {
  std::vector<tle::StrictFinding> findings;
  tle::ListStrictFindings(line1, line2, findings);
  const int column = cell.index + 1;
  for (const tle::StrictFinding& finding : findings) {
    if (finding.line == cell.lineNumber && finding.column <= column &&
        column <= finding.lastColumn) {
      std::string words;
      tle::AppendStrictFindingWords(finding, ByteName(finding.found).toStdString(), words);
      return QStringLiteral("Strict check: %1").arg(QString::fromStdString(words));
    }
  }
  return QString();
}

}  // namespace

QString GridCellToolTip(const tle::LineBuffer& line1, const tle::LineBuffer& line2, bool checked,
                        GridCell cell) {
  const tle::LineBuffer& line = cell.lineNumber == 1 ? line1 : line2;
  QStringList parts{QStringLiteral("Line %1, column %2").arg(cell.lineNumber).arg(cell.index + 1),
                    FieldLine(cell.lineNumber, cell.index + 1)};
  // A marked cell is explained by its mark; the strict check speaks where the grid shows none.
  if (checked) {
    const QString fault = FaultLine(cell.lineNumber, line, cell.index);
    parts << (fault.isEmpty() ? FindingLine(line1, line2, cell) : fault);
  }
  parts.removeAll(QString());
  return parts.join(QLatin1Char('\n'));
}

}  // namespace paint
