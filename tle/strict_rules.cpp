#include "tle/strict_rules.h"

#include <algorithm>  // std::ranges::none_of, std::ranges::upper_bound, std::min
#include <cstdio>     // std::snprintf

#include "tle/catalog_number.h"
#include "tle/strict_columns.h"

namespace tle {
namespace {

constexpr std::array<std::string_view, kStrictRuleCount> kRuleIds{
    "separator",  "catalog-number", "catalog-mismatch", "classification", "designator-piece",
    "digit",      "sign",           "ephemeris-type",   "epoch-day",      "eccentricity",
    "mean-motion"};

constexpr bool IsDigit(unsigned char byte) { return byte >= '0' && byte <= '9'; }
constexpr bool IsCapital(unsigned char byte) { return byte >= 'A' && byte <= 'Z'; }
constexpr bool IsAlpha5Letter(unsigned char byte) {
  return IsCapital(byte) && byte != 'I' && byte != 'O';
}

// --- The pass that finds nothing wrong in a set that keeps to the format -------------------

// What kind of byte a column holds, as bits; every byte has kAnyKind, so that a column without a
// strict rule takes it.
constexpr std::uint8_t kDigitKind = 1;
constexpr std::uint8_t kBlankKind = 2;
constexpr std::uint8_t kCapitalKind = 4;
constexpr std::uint8_t kSignKind = 8;
constexpr std::uint8_t kAnyKind = 16;

// Computed, not looked up, so that the compiler can test many columns at once.
constexpr std::uint8_t KindOf(std::uint8_t byte) {
  const auto digit = static_cast<std::uint8_t>(static_cast<std::uint8_t>(byte - '0') <= 9);
  const auto capital = static_cast<std::uint8_t>(static_cast<std::uint8_t>(byte - 'A') <= 25);
  const auto blank = static_cast<std::uint8_t>(byte == ' ');
  const auto sign = static_cast<std::uint8_t>(byte == '+' || byte == '-');
  return static_cast<std::uint8_t>(kAnyKind | digit * kDigitKind | blank * kBlankKind |
                                   capital * kCapitalKind | sign * kSignKind);
}

// The kinds that a column class takes. Where the kind is not the whole rule (the Alpha-5
// letters, the classification, the designator, the order of blanks and digits), the pass tests
// the rest on its own.
constexpr std::uint8_t AllowedKinds(ColumnClass cls) {
  switch (cls) {
    case ColumnClass::kSeparator:
      return kBlankKind;
    case ColumnClass::kCatalogFirst:
      return kDigitKind | kCapitalKind;
    case ColumnClass::kCatalogDigit:
    case ColumnClass::kDigit:
    case ColumnClass::kEccentricity:
      return kDigitKind;
    case ColumnClass::kClassification:
      return kCapitalKind;
    case ColumnClass::kDesignatorDigit:
    case ColumnClass::kRightAligned:
    case ColumnClass::kEphemerisType:
      return kDigitKind | kBlankKind;
    case ColumnClass::kPieceFirst:
    case ColumnClass::kPiece:
      return kCapitalKind | kBlankKind;
    case ColumnClass::kSign:
      return kBlankKind | kSignKind;
    case ColumnClass::kVerdictOnly:
      break;
  }
  return kAnyKind;
}

struct PassMasks {
  std::array<std::uint8_t, kTleLineLength> allowed{};
  // A blank is wrong after a digit (a right-aligned number's inner places).
  std::array<std::uint8_t, kTleLineLength> noBlankAfterDigit{};
  // A byte other than a blank is wrong after a blank (the piece's later places).
  std::array<std::uint8_t, kTleLineLength> noTextAfterBlank{};
};

constexpr PassMasks MasksOf(const ColumnClasses& classes) {
  PassMasks masks;
  for (int index = 0; index < kTleLineLength; ++index) {
    const ColumnClass cls = classes[index];
    masks.allowed[index] = AllowedKinds(cls);
    masks.noBlankAfterDigit[index] =
        cls == ColumnClass::kRightAligned && index > 0 && classes[index - 1] == cls ? 1 : 0;
    masks.noTextAfterBlank[index] = cls == ColumnClass::kPiece ? 1 : 0;
  }
  return masks;
}

constexpr std::array<PassMasks, 2> kPassMasks{MasksOf(kLine1Classes), MasksOf(kLine2Classes)};

// Whether every column of the line holds a byte of a kind its class takes, in the right order.
bool KindsHold(const LineBuffer& line, const PassMasks& masks) {
  std::uint8_t wrong = 0;
  const auto look = [&](int index, std::uint8_t before) {
    const std::uint8_t kind = KindOf(line[index]);
    const auto blank = static_cast<std::uint8_t>(line[index] == ' ');
    const auto blankBefore = static_cast<std::uint8_t>(before == ' ');
    const auto digitBefore =
        static_cast<std::uint8_t>(static_cast<std::uint8_t>(before - '0') <= 9);
    wrong |= static_cast<std::uint8_t>((kind & masks.allowed[index]) == 0);
    wrong |= static_cast<std::uint8_t>(masks.noBlankAfterDigit[index] & blank & digitBefore);
    wrong |= static_cast<std::uint8_t>(masks.noTextAfterBlank[index] & (blank ^ 1) & blankBefore);
  };
  // Whole blocks of 16 first, so that the compiler tests them 16 at a time even at -O2.
  constexpr int kWholeBlocks = kTleLineLength / 16 * 16;
  look(0, ' ');
  for (int index = 1; index < kWholeBlocks; ++index) look(index, line[index - 1]);
  for (int index = kWholeBlocks; index < kTleLineLength; ++index) look(index, line[index - 1]);
  return wrong == 0;
}

bool IsBlankRun(const LineBuffer& line, int first, int last) {
  for (int index = first; index <= last; ++index) {
    if (line[index] != ' ') return false;
  }
  return true;
}

bool IsDigitRun(const LineBuffer& line, int first, int last) {
  for (int index = first; index <= last; ++index) {
    if (!IsDigit(line[index])) return false;
  }
  return true;
}

// --- The numbers judged as a whole ------------------------------------------------------------

// Indices of the numbers that are judged as a whole.
constexpr int kCatalogFirst = 2;
constexpr int kCatalogLast = 6;
constexpr int kEpochYearFirst = 18;
constexpr int kEpochDayFirst = 20;
constexpr int kEpochDayLast = 22;
constexpr int kMeanMotionFirst = 52;
constexpr int kMeanMotionLast = 62;
constexpr int kClassificationIndex = 7;
constexpr int kDesignatorFirst = 9;
constexpr int kDesignatorLast = 16;

static_assert(kLine1Classes[kCatalogFirst] == ColumnClass::kCatalogFirst);
static_assert(kLine1Classes[kCatalogLast + 1] == ColumnClass::kClassification);
static_assert(kLine1Classes[kClassificationIndex] == ColumnClass::kClassification);
static_assert(kLine1Classes[kDesignatorFirst] == ColumnClass::kDesignatorDigit);
static_assert(kLine1Classes[kDesignatorLast] == ColumnClass::kPiece);
static_assert(kLine1Classes[kEpochDayLast + 1] == ColumnClass::kVerdictOnly);  // the point
static_assert(kLine2Classes[kMeanMotionFirst - 1] == ColumnClass::kSeparator);
static_assert(kLine2Classes[kMeanMotionLast] == ColumnClass::kDigit);

int CatalogValue(const LineBuffer& line) {
  const unsigned char first = line[kCatalogFirst];
  const int rest = ReadDigitRun(line, kCatalogFirst + 1, kCatalogLast);
  if (IsDigit(first)) return (first - '0') * 10000 + rest;
  // A to Z stand for 10 to 33, skipping I and O, which look like 1 and 0.
  const int letter = first - 'A' + 10 - (first > 'I' ? 1 : 0) - (first > 'O' ? 1 : 0);
  return letter * 10000 + rest;
}

constexpr bool IsLeapYear(int twoDigitYear) { return twoDigitYear % 4 == 0; }

// The days of the epoch's year: 366 also where its year is unreadable, so as to flag no day
// that some year has.
int DaysOfEpochYear(const LineBuffer& line1) {
  if (!IsDigitRun(line1, kEpochYearFirst, kEpochYearFirst + 1)) return 366;
  return IsLeapYear(ReadDigitRun(line1, kEpochYearFirst, kEpochYearFirst + 1)) ? 366 : 365;
}

// Whether a mean motion of well-formed places is zero: only zeros, blanks and its point.
bool IsZeroMeanMotion(const LineBuffer& line2) {
  for (int index = kMeanMotionFirst; index <= kMeanMotionLast; ++index) {
    const unsigned char byte = line2[index];
    if (IsDigit(byte) && byte != '0') return false;
  }
  return true;
}

bool CatalogNumbersAgree(const LineBuffer& line1, const LineBuffer& line2) {
  for (int index = kCatalogFirst; index <= kCatalogLast; ++index) {
    if (line1[index] != line2[index]) return false;
  }
  return true;
}

bool EpochDayInRange(const LineBuffer& line1) {
  const int day = ReadDigitRun(line1, kEpochDayFirst, kEpochDayLast);
  return day >= 1 && day <= DaysOfEpochYear(line1);
}

// What the pass tests beyond the kinds of the single columns.
bool WholeNumbersHold(const LineBuffer& line1, const LineBuffer& line2) {
  const unsigned char classification = line1[kClassificationIndex];
  const bool designator = IsBlankRun(line1, kDesignatorFirst, kDesignatorLast) ||
                          (IsDigitRun(line1, kDesignatorFirst, kDesignatorFirst + 4) &&
                           IsCapital(line1[kDesignatorFirst + 5]));
  return (classification == 'U' || classification == 'C' || classification == 'S') && designator &&
         line1[kCatalogFirst] != 'I' && line1[kCatalogFirst] != 'O' &&
         CatalogNumbersAgree(line1, line2) && EpochDayInRange(line1) && !IsZeroMeanMotion(line2);
}

// --- The listing --------------------------------------------------------------------------

class Lister {
 public:
  Lister(int lineNumber, const LineBuffer& line, std::vector<StrictFinding>& findings)
      : m_lineNumber(lineNumber), m_line(line), m_findings(findings) {}

  void ListColumns(const ColumnClasses& classes) {
    const int length = LineLength(m_line);
    const bool blankDesignator = IsBlankRun(m_line, kDesignatorFirst, kDesignatorLast);
    for (int index = 0; index < length; ++index) {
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
    const auto after = std::ranges::upper_bound(
        m_findings, finding, [](const StrictFinding& a, const StrictFinding& b) {
          return a.line != b.line ? a.line < b.line : a.column < b.column;
        });
    m_findings.insert(after, finding);
  }

  // Whether the number in `first` to `last` was well formed, and the line holds all of it.
  bool WellFormed(int first, int last) const {
    if (LineLength(m_line) <= last) return false;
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
        return IsDigit(byte) || byte == ' ';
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
      case ColumnClass::kVerdictOnly:
        break;
    }
    return StrictRule::kDigit;
  }

  int m_lineNumber;
  const LineBuffer& m_line;
  std::vector<StrictFinding>& m_findings;
};

}  // namespace

std::string_view StrictRuleId(StrictRule rule) { return kRuleIds[static_cast<int>(rule)]; }

bool PassesStrictRules(const LineBuffer& line1, const LineBuffer& line2) {
  return KindsHold(line1, kPassMasks[0]) && KindsHold(line2, kPassMasks[1]) &&
         WholeNumbersHold(line1, line2);
}

void ListStrictFindings(const LineBuffer& line1, const LineBuffer& line2,
                        std::vector<StrictFinding>& findings) {
  findings.clear();
  if (PassesStrictRules(line1, line2)) return;
  Lister first(1, line1, findings);
  first.ListColumns(kLine1Classes);
  if (first.WellFormed(kEpochDayFirst, kEpochDayLast) && !EpochDayInRange(line1)) {
    first.Add(StrictRule::kEpochDay, kEpochDayFirst, kEpochDayLast,
              ReadDigitRun(line1, kEpochDayFirst, kEpochDayLast), DaysOfEpochYear(line1));
  }
  Lister second(2, line2, findings);
  second.ListColumns(kLine2Classes);
  // Line 2's number is compared where both are well formed; it is listed with line 2's columns.
  if (first.WellFormed(kCatalogFirst, kCatalogLast) &&
      second.WellFormed(kCatalogFirst, kCatalogLast) && !CatalogNumbersAgree(line1, line2)) {
    second.Add(StrictRule::kCatalogMismatch, kCatalogFirst, kCatalogLast, CatalogValue(line2),
               CatalogValue(line1));
  }
  if (second.WellFormed(kMeanMotionFirst, kMeanMotionLast) && IsZeroMeanMotion(line2)) {
    second.Add(StrictRule::kMeanMotion, kMeanMotionFirst, kMeanMotionLast);
  }
}

int DecodeCatalogNumber(const LineBuffer& line) {
  if (IsAlpha5Letter(line[kCatalogFirst]) && IsDigitRun(line, kCatalogFirst + 1, kCatalogLast)) {
    return CatalogValue(line);
  }
  return LineCatalogNumber(line);
}

std::string_view EncodeCatalogNumber(int number, CatalogText& text) {
  constexpr std::string_view kLetters = "ABCDEFGHJKLMNPQRSTUVWXYZ";
  const int letter = number / 10000 - 10;
  if (number < 100000 || letter >= static_cast<int>(kLetters.size())) {
    const int length = std::snprintf(text.data(), text.size(), "%05d", number);
    return {text.data(), std::min(static_cast<std::size_t>(length), text.size() - 1)};
  }
  std::snprintf(text.data(), text.size(), "%c%04d", kLetters[letter], number % 10000);
  return {text.data(), text.size() - 1};
}

}  // namespace tle
