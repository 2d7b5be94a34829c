#include "tle/strict_rules.h"

#include <algorithm>  // std::ranges::all_of, std::ranges::none_of, std::ranges::upper_bound

#include "tle/catalog_number.h"
#include "tle/mean_elements.h"
#include "tle/strict_columns.h"
#include "tle/strict_numbers.h"
#include "tle/strict_pass.h"
#include "tle/strict_sgp4.h"

namespace tle {
namespace {

using namespace strict_numbers;

constexpr std::array<std::string_view, kStrictRuleCount> kRuleIds{
    "separator",      "catalog-number",   "catalog-mismatch",
    "classification", "designator-piece", "digit",
    "sign",           "ephemeris-type",   "epoch-day",
    "eccentricity",   "mean-motion",      "sgp4"};

constexpr bool IsCapital(unsigned char byte) { return byte >= 'A' && byte <= 'Z'; }

class Lister {
 public:
  Lister(int lineNumber, const LineBuffer& line, std::vector<StrictFinding>& findings)
      : m_lineNumber(lineNumber), m_line(line), m_length(LineLength(line)), m_findings(findings) {}

  void ListColumns(const ColumnClasses& classes) {
    const bool blankDesignator =
        IsBlankRun(m_line, kDesignatorColumns.first, kDesignatorColumns.last);
    for (int index = 0; index < m_length; ++index) {
      const unsigned char byte = m_line[index];
      const unsigned char before = index > 0 ? m_line[index - 1] : ' ';
      const ColumnClass cls = classes[index];
      const bool follows = index > 0 && classes[index - 1] == cls;
      if (!Holds(cls, byte, before, follows, blankDesignator)) Add(RuleOf(cls), index, index);
    }
  }

  // Keeps the list in line and column order; a number judged as a whole comes after the
  // columns, and goes in before any finding to the right of it.
  void Add(StrictRule rule, int first, int last, int value = 0, int expected = 0) {
    const StrictFinding finding{rule,          m_lineNumber, first + 1, last + 1,
                                m_line[first], value,        expected};
    // A finding goes behind those with the same line and column. A catalog mismatch at column 3
    // thus lands before a finding at column 8 that was listed earlier.
    const auto after = std::ranges::upper_bound(
        m_findings, finding, [](const StrictFinding& a, const StrictFinding& b) {
          return a.line != b.line ? a.line < b.line : a.column < b.column;
        });
    m_findings.insert(after, finding);
  }

  // Whether the number in `first` to `last` was well formed, and the line holds all of it.
  [[nodiscard]] bool WellFormed(int first, int last) const {
    if (m_length <= last) return false;
    return std::ranges::none_of(m_findings, [&](const StrictFinding& finding) {
      return finding.line == m_lineNumber && finding.column <= last + 1 &&
             finding.lastColumn >= first + 1;
    });
  }

 private:
  static bool Holds(ColumnClass cls, unsigned char byte, unsigned char before, bool follows,
                    bool blankDesignator) {
    switch (cls) {
      case ColumnClass::kSeparator:
        return byte == ' ';
      case ColumnClass::kCatalogFirst:
        return IsDigit(byte) || IsAlpha5Letter(byte);
      case ColumnClass::kCatalogDigit:
      case ColumnClass::kDigit:
      case ColumnClass::kEccentricity:
        return IsDigit(byte);
      case ColumnClass::kClassification:
        return byte == 'U' || byte == 'C' || byte == 'S';
      case ColumnClass::kDesignatorDigit:
        return IsDigit(byte) || (byte == ' ' && blankDesignator);
      case ColumnClass::kPieceFirst:
        return IsCapital(byte) || (byte == ' ' && blankDesignator);
      case ColumnClass::kPiece:
        return byte == ' ' || (IsCapital(byte) && before != ' ');
      case ColumnClass::kRightAligned:
        // A blank leads the number: no digit of it stands before.
        return IsDigit(byte) || (byte == ' ' && !(follows && IsDigit(before)));
      case ColumnClass::kSign:
        return byte == ' ' || byte == '+' || byte == '-';
      case ColumnClass::kEphemerisType:
        return (IsDigit(byte) && byte != kSgp4XpEphemerisType) || byte == ' ';
      case ColumnClass::kVerdictOnly:
        break;
    }
    return true;
  }

  static StrictRule RuleOf(ColumnClass cls) {
    switch (cls) {
      case ColumnClass::kSeparator:
        return StrictRule::kSeparator;
      case ColumnClass::kCatalogFirst:
      case ColumnClass::kCatalogDigit:
        return StrictRule::kCatalogNumber;
      case ColumnClass::kClassification:
        return StrictRule::kClassification;
      case ColumnClass::kPieceFirst:
      case ColumnClass::kPiece:
        return StrictRule::kDesignatorPiece;
      case ColumnClass::kSign:
        return StrictRule::kSign;
      case ColumnClass::kEphemerisType:
        return StrictRule::kEphemerisType;
      case ColumnClass::kEccentricity:
        return StrictRule::kEccentricity;
      case ColumnClass::kDesignatorDigit:
      case ColumnClass::kRightAligned:
      case ColumnClass::kDigit:
      // ListColumns never asks for this one's rule, since Holds accepts it.
      case ColumnClass::kVerdictOnly:
        break;
    }
    return StrictRule::kDigit;
  }

  int m_lineNumber;
  const LineBuffer& m_line;
  int m_length;  // the line's, looked up once: every number judged as a whole needs it
  std::vector<StrictFinding>& m_findings;
};

// Whether SGP4 may be run on the set: every element it reads is well formed, its mean motion is
// not zero and its ephemeris type is not SGP4-XP's.
bool Sgp4Reads(const Lister& first, const Lister& second, const LineBuffer& line2) {
  const auto wellFormed = [](const Lister& lister, const auto& fields) {
    return std::ranges::all_of(
        fields, [&](FieldColumns field) { return lister.WellFormed(field.first, field.last); });
  };
  return wellFormed(first, kLine1MeanElementColumns) &&
         wellFormed(second, kLine2MeanElementColumns) &&
         first.WellFormed(kEphemerisTypeColumns.first, kEphemerisTypeColumns.last) &&
         !IsZeroMeanMotion(line2);
}

// What keeps SGP4 from starting, at the element that causes it, for a set that it reads.
void AddSgp4Finding(Lister& second, sgp4::Error error) {
  if (error == sgp4::Error::kNone) return;
  const FieldColumns field = Sgp4DecidingColumns(error);
  second.Add(StrictRule::kSgp4, field.first, field.last, static_cast<int>(error));
}

// The listing, which passes over the columns of a line already known to hold.
void ListFindings(const LineBuffer& line1, const LineBuffer& line2, bool line1Holds,
                  bool line2Holds, std::vector<StrictFinding>& findings) {
  findings.clear();
  Lister first(1, line1, findings);
  if (!line1Holds) first.ListColumns(kLine1Classes);
  if (first.WellFormed(kEpochDayColumns.first, kEpochDayColumns.last) && !EpochDayInRange(line1)) {
    first.Add(StrictRule::kEpochDay, kEpochDayColumns.first, kEpochDayColumns.last, EpochDay(line1),
              DaysOfEpochYear(line1));
  }
  Lister second(2, line2, findings);
  if (!line2Holds) second.ListColumns(kLine2Classes);
  // Line 2's number is compared where both are well formed; it is listed with line 2's columns.
  if (first.WellFormed(kCatalogNumberColumns.first, kCatalogNumberColumns.last) &&
      second.WellFormed(kCatalogNumberColumns.first, kCatalogNumberColumns.last) &&
      !CatalogNumbersAgree(line1, line2)) {
    second.Add(StrictRule::kCatalogMismatch, kCatalogNumberColumns.first,
               kCatalogNumberColumns.last, CatalogColumnsNumber(line2).value_or(0),
               CatalogColumnsNumber(line1).value_or(0));
  }
  if (second.WellFormed(kMeanMotionColumns.first, kMeanMotionColumns.last) &&
      IsZeroMeanMotion(line2)) {
    second.Add(StrictRule::kMeanMotion, kMeanMotionColumns.first, kMeanMotionColumns.last);
  }
  if (Sgp4Reads(first, second, line2)) AddSgp4Finding(second, Sgp4StartError(line1, line2));
}

}  // namespace

std::string_view StrictRuleId(StrictRule rule) { return kRuleIds[static_cast<int>(rule)]; }

void ListStrictFindings(const LineBuffer& line1, const LineBuffer& line2,
                        std::vector<StrictFinding>& findings) {
  ListFindings(line1, line2, false, false, findings);
}

void FindStrictFindings(const LineBuffer& line1, const LineBuffer& line2,
                        std::vector<StrictFinding>& findings) {
  if (!PassesStrictColumns(line1, line2)) {
    // Most such sets have one line at fault; the other's columns need no listing.
    ListFindings(line1, line2, LineColumnsHold(1, line1), LineColumnsHold(2, line2), findings);
    return;
  }
  // Every rule but SGP4's holds, and SGP4 reads every element.
  findings.clear();
  const sgp4::Error error = Sgp4StartError(line1, line2);
  if (error == sgp4::Error::kNone) return;
  Lister second(2, line2, findings);
  AddSgp4Finding(second, error);
}

}  // namespace tle
