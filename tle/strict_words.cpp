#include "tle/strict_words.h"

#include <array>     // std::array
#include <charconv>  // std::to_chars

#include "sgp4/elements.h"
#include "tle/catalog_number.h"
#include "tle/character_words.h"
#include "tle/fields.h"
#include "tle/strict_columns.h"

namespace tle {
namespace {

// to_chars writes no closing zero, so the end comes from result.ptr. Sixteen characters hold any
// 32-bit int with its sign, which is why the error code is not looked at.
void AppendNumber(int number, std::string& words) {
  std::array<char, 16> digits{};
  const auto result = std::to_chars(digits.data(), digits.data() + digits.size(), number);
  words.append(digits.data(), result.ptr);
}

// "column 8", "columns 53–63".
void AppendColumnRange(const TleField& field, std::string& words) {
  words += field.firstColumn == field.lastColumn ? "column " : "columns ";
  AppendNumber(field.firstColumn, words);
  if (field.firstColumn != field.lastColumn) {
    words += "\u2013";
    AppendNumber(field.lastColumn, words);
  }
}

// "(column 8)", "(columns 53–63)".
void AppendColumns(const TleField& field, std::string& words) {
  words += '(';
  AppendColumnRange(field, words);
  words += ')';
}

// The field's description up to its explanation in brackets: "mean motion".
std::string_view FieldName(const TleField& field) {
  const std::string_view description = field.description;
  return description.substr(0, description.find(" ("));
}

// What the finding shows in the place of what belongs there.
void AppendFound(const StrictFinding& finding, char16_t found, std::string& words) {
  switch (finding.rule) {
    case StrictRule::kEpochDay:
      // As the three digits stand in the line.
      words += "day ";
      if (finding.value < 100) words += '0';
      if (finding.value < 10) words += '0';
      AppendNumber(finding.value, words);
      return;
    case StrictRule::kCatalogMismatch: {
      CatalogText text{};
      words += EncodeCatalogNumber(finding.value, text);
      return;
    }
    case StrictRule::kMeanMotion:
      words += '0';
      return;
    default:
      AppendCharacterWords(found, words);
      return;
  }
}

ColumnClass ClassAt(const StrictFinding& finding) {
  const ColumnClasses& classes = finding.line == 1 ? kLine1Classes : kLine2Classes;
  // The finding's column counts from 1, the class table from 0.
  return classes[finding.column - 1];
}

// The piece's letters stand together from its first place; blanks may follow them.
std::string_view PieceWanted(const StrictFinding& finding) {
  // The first place accepts every capital letter, so a capital found at fault stands in a later
  // place, after a blank.
  if (finding.found >= 'A' && finding.found <= 'Z') return "a blank after the piece's end";
  return ClassAt(finding) == ColumnClass::kPieceFirst ? "a capital letter"
                                                      : "a capital letter or a blank";
}

// What belongs where the finding is.
void AppendWanted(const StrictFinding& finding, std::string& words) {
  switch (finding.rule) {
    case StrictRule::kSeparator:
      words += "a plain blank";
      return;
    case StrictRule::kCatalogNumber:
      words += finding.column == kCatalogNumberColumns.first + 1
                   ? "a digit or a capital letter other than I and O"
                   : "a digit";
      return;
    case StrictRule::kCatalogMismatch: {
      CatalogText text{};
      words.append("line 1's number ").append(EncodeCatalogNumber(finding.expected, text));
      return;
    }
    case StrictRule::kClassification:
      words += "U, C or S";
      return;
    case StrictRule::kDesignatorPiece:
      words += PieceWanted(finding);
      return;
    case StrictRule::kSign:
      words += "'+', '-' or a blank";
      return;
    case StrictRule::kEpochDay:
      words += "a day of the year from 1 to ";
      AppendNumber(finding.expected, words);
      return;
    case StrictRule::kMeanMotion:
      words += "a number above zero";
      return;
    case StrictRule::kDigit:
      words += ClassAt(finding) == ColumnClass::kRightAligned && finding.found != ' '
                   ? "a digit or a leading blank"
                   : "a digit";
      return;
    case StrictRule::kEphemerisType:
      words +=
          finding.found == kSgp4XpEphemerisType ? "a type that SGP4 reads" : "a digit or a blank";
      return;
    case StrictRule::kEccentricity:
      words += "a digit";
      return;
    case StrictRule::kSgp4:
      return;
  }
}

// Why SGP4 cannot start: the condition of its initialisation or of its step at the epoch.
std::string_view Sgp4Condition(sgp4::Error error) {
  switch (error) {
    case sgp4::Error::kMeanEccentricity:
      return "the mean eccentricity is 1 or more";
    case sgp4::Error::kMeanMotion:
      return "the mean motion is zero or less";
    case sgp4::Error::kPerturbedEccentricity:
      return "the eccentricity with the Sun's and the Moon's terms leaves the range 0 to 1";
    case sgp4::Error::kSemiLatusRectum:
      return "the orbit's semi-latus rectum is negative, it passes through the Earth";
    case sgp4::Error::kDecayed:
      return "the satellite is below the Earth's surface at its epoch, its orbit has decayed";
    case sgp4::Error::kNone:
      break;
  }
  return "it gives no state at its epoch";
}

// "SGP4 cannot start from this set: the mean eccentricity is 1 or more (the eccentricity,
// columns 27–33)".
void AppendSgp4Words(const StrictFinding& finding, std::string& words) {
  words.append("SGP4 cannot start from this set: ")
      .append(Sgp4Condition(static_cast<sgp4::Error>(finding.value)));
  const TleField* field = FindTleField(finding.line, finding.column);
  if (field == nullptr) return;
  words.append(" (the ").append(FieldName(*field)).append(", ");
  AppendColumnRange(*field, words);
  words += ')';
}

}  // namespace

void AppendStrictFindingWords(const StrictFinding& finding, char16_t found, std::string& words) {
  if (finding.rule == StrictRule::kSgp4) {
    AppendSgp4Words(finding, words);
    return;
  }
  AppendFound(finding, found, words);
  words += " where ";
  AppendWanted(finding, words);
  words += " belongs ";
  const TleField* field = FindTleField(finding.line, finding.column);
  if (field == nullptr) return;
  // A separator's field is named for the two fields it stands between.
  const std::string_view name = FieldName(*field);
  if (finding.rule == StrictRule::kSeparator && name.starts_with("blank ")) {
    words.append(name.substr(6));
  } else {
    words.append("in the ").append(name);
  }
  words += ' ';
  AppendColumns(*field, words);
  if (finding.rule == StrictRule::kEccentricity) {
    words += ": seven digits, the decimal point before them implied";
  }
  if (finding.rule == StrictRule::kEphemerisType && finding.found == kSgp4XpEphemerisType) {
    words += ": type 4 marks elements fitted for SGP4-XP, which SGP4 does not propagate";
  }
}

}  // namespace tle
