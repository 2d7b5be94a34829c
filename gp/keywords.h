#pragma once
// The keywords of GP data (the Orbit Mean-Elements Message and CelesTrak's JSON and CSV forms of
// it) in one table: block, value kind, unit, whether a message must give it, its range and, for
// those a two-line set holds, its field there. Reading, checking, writing and the words of every
// fault take their facts from here.

#include <array>        // std::array
#include <cstddef>      // std::size_t
#include <optional>     // std::optional
#include <string_view>  // std::string_view
#include <vector>       // std::vector

#include "gp/decimal.h"
#include "tle/field_columns.h"

namespace gp {

// The blocks of a message, in the order a message gives them.
enum class Block : unsigned char {
  kHeader,
  kMetadata,
  kMeanElements,
  kSpacecraft,
  kTleParameters,
  kCovariance,
  kUserDefined,
};

enum class ValueKind : unsigned char {
  kText,     // free text
  kNumber,   // a decimal number, with or without point and exponent
  kInteger,  // digits only
  kDate,     // a date and time of day
};

enum class Need : unsigned char {
  kOptional,
  kInMessage,  // mandatory in a message (KVN, XML); JSON and CSV leave the header out
  kAlways,     // mandatory wherever a record is given
  kOneOf,      // one of a pair is mandatory: the pair's other keyword is `alternative`
};

// An interval of values; an open end excludes its bound.
struct Range {
  double low;
  double high;
  bool lowOpen;
  bool highOpen;
};

// The field of a two-line set that holds a keyword's value, and how a value with more digits
// than the field holds loses the rest: as CelesTrak's own sets of its records do, found from
// pairs of its files of one day (a BSTAR of .19693735E-3 is 19694-3, an ECCENTRICITY of
// .00013166 is 0001316).
struct TleSpot {
  int line;  // 1 or 2; 0 for a keyword that no two-line set holds
  tle::FieldColumns columns;
  Cut cut = Cut::kRound;
};

// The keywords, in the order the blocks give them; the numbers index kKeywords.
enum class Keyword : unsigned char {
  kCcsdsOmmVers,
  kComment,
  kClassification,
  kCreationDate,
  kOriginator,
  kMessageId,
  kObjectName,
  kObjectId,
  kCenterName,
  kRefFrame,
  kRefFrameEpoch,
  kTimeSystem,
  kMeanElementTheory,
  kEpoch,
  kSemiMajorAxis,
  kMeanMotion,
  kEccentricity,
  kInclination,
  kRaOfAscNode,
  kArgOfPericenter,
  kMeanAnomaly,
  kGm,
  kMass,
  kSolarRadArea,
  kSolarRadCoeff,
  kDragArea,
  kDragCoeff,
  kEphemerisType,
  kClassificationType,
  kNoradCatId,
  kElementSetNo,
  kRevAtEpoch,
  kBstar,
  kBterm,
  kMeanMotionDot,
  kMeanMotionDdot,
  kAgom,
  kCovRefFrame,
  kCxX,
  kCyX,
  kCyY,
  kCzX,
  kCzY,
  kCzZ,
  kCxDotX,
  kCxDotY,
  kCxDotZ,
  kCxDotXDot,
  kCyDotX,
  kCyDotY,
  kCyDotZ,
  kCyDotXDot,
  kCyDotYDot,
  kCzDotX,
  kCzDotY,
  kCzDotZ,
  kCzDotXDot,
  kCzDotYDot,
  kCzDotZDot,
};

inline constexpr std::size_t kKeywordCount = static_cast<std::size_t>(Keyword::kCzDotZDot) + 1;

inline constexpr Range kAnyValue{-1e300, 1e300, false, false};
inline constexpr TleSpot kNoTleSpot{0, {0, 0}, Cut::kRound};

struct KeywordInfo {
  std::string_view name;
  Block block;
  ValueKind kind;
  std::string_view unit;  // the standard's unit; empty for none
  Need need;
  Keyword alternative;  // for kOneOf: the keyword that may stand in its place
  Range range;
  TleSpot tle;
  std::string_view fallback;  // what a message writer gives when a record has no value
};

// The blocks' names in words, for the faults that place a keyword in the wrong one.
inline constexpr std::array<std::string_view, 7> kBlockNames{
    "header",         "metadata",          "mean elements",          "spacecraft parameters",
    "TLE parameters", "covariance matrix", "user-defined parameters"};

namespace keyword_table {
using enum Block;
using enum ValueKind;
using enum Need;
using enum Keyword;
inline constexpr Range kAngle{0, 360, false, true};
inline constexpr Range kPositive{0, 1e300, true, false};
inline constexpr Range kNotNegative{0, 1e300, false, false};
inline constexpr std::string_view kCovUnit = "km**2";
inline constexpr std::string_view kCovRateUnit = "km**2/s";
inline constexpr std::string_view kCovRate2Unit = "km**2/s**2";
// The field of line 1 or 2 that holds a keyword's value.
constexpr TleSpot Tle(int line, tle::FieldColumns columns, Cut cut = Cut::kRound) {
  return {line, columns, cut};
}

inline constexpr std::array<KeywordInfo, kKeywordCount> kTable{{
    {"CCSDS_OMM_VERS", kHeader, kText, "", kInMessage, kCcsdsOmmVers, kAnyValue, kNoTleSpot, "2.0"},
    {"COMMENT", kHeader, kText, "", kOptional, kComment, kAnyValue, kNoTleSpot, ""},
    {"CLASSIFICATION", kHeader, kText, "", kOptional, kClassification, kAnyValue, kNoTleSpot, ""},
    {"CREATION_DATE", kHeader, kDate, "", kInMessage, kCreationDate, kAnyValue, kNoTleSpot, ""},
    {"ORIGINATOR", kHeader, kText, "", kInMessage, kOriginator, kAnyValue, kNoTleSpot, "QUORVEL"},
    {"MESSAGE_ID", kHeader, kText, "", kOptional, kMessageId, kAnyValue, kNoTleSpot, ""},
    {"OBJECT_NAME", kMetadata, kText, "", kInMessage, kObjectName, kAnyValue, kNoTleSpot,
     "UNKNOWN"},
    {"OBJECT_ID", kMetadata, kText, "", kInMessage, kObjectId, kAnyValue,
     Tle(1, tle::kDesignatorColumns), "UNKNOWN"},
    {"CENTER_NAME", kMetadata, kText, "", kInMessage, kCenterName, kAnyValue, kNoTleSpot, "EARTH"},
    {"REF_FRAME", kMetadata, kText, "", kInMessage, kRefFrame, kAnyValue, kNoTleSpot, "TEME"},
    {"REF_FRAME_EPOCH", kMetadata, kDate, "", kOptional, kRefFrameEpoch, kAnyValue, kNoTleSpot, ""},
    {"TIME_SYSTEM", kMetadata, kText, "", kInMessage, kTimeSystem, kAnyValue, kNoTleSpot, "UTC"},
    {"MEAN_ELEMENT_THEORY", kMetadata, kText, "", kInMessage, kMeanElementTheory, kAnyValue,
     kNoTleSpot, "SGP4"},
    {"EPOCH", kMeanElements, kDate, "", kAlways, kEpoch, kAnyValue, Tle(1, tle::kEpochColumns), ""},
    {"SEMI_MAJOR_AXIS", kMeanElements, kNumber, "km", kOneOf, kMeanMotion, kPositive, kNoTleSpot,
     ""},
    {"MEAN_MOTION", kMeanElements, kNumber, "rev/day", kOneOf, kSemiMajorAxis, kPositive,
     Tle(2, tle::kMeanMotionColumns), ""},
    {"ECCENTRICITY",
     kMeanElements,
     kNumber,
     "",
     kAlways,
     kEccentricity,
     {0, 1, false, true},
     Tle(2, tle::kEccentricityColumns, Cut::kTruncate),
     ""},
    {"INCLINATION",
     kMeanElements,
     kNumber,
     "deg",
     kAlways,
     kInclination,
     {0, 180, false, false},
     Tle(2, tle::kInclinationColumns),
     ""},
    {"RA_OF_ASC_NODE", kMeanElements, kNumber, "deg", kAlways, kRaOfAscNode, kAngle,
     Tle(2, tle::kNodeColumns), ""},
    {"ARG_OF_PERICENTER", kMeanElements, kNumber, "deg", kAlways, kArgOfPericenter, kAngle,
     Tle(2, tle::kPerigeeColumns), ""},
    {"MEAN_ANOMALY", kMeanElements, kNumber, "deg", kAlways, kMeanAnomaly, kAngle,
     Tle(2, tle::kMeanAnomalyColumns), ""},
    {"GM", kMeanElements, kNumber, "km**3/s**2", kOptional, kGm, kPositive, kNoTleSpot, ""},
    {"MASS", kSpacecraft, kNumber, "kg", kOptional, kMass, kNotNegative, kNoTleSpot, ""},
    {"SOLAR_RAD_AREA", kSpacecraft, kNumber, "m**2", kOptional, kSolarRadArea, kNotNegative,
     kNoTleSpot, ""},
    {"SOLAR_RAD_COEFF", kSpacecraft, kNumber, "", kOptional, kSolarRadCoeff, kNotNegative,
     kNoTleSpot, ""},
    {"DRAG_AREA", kSpacecraft, kNumber, "m**2", kOptional, kDragArea, kNotNegative, kNoTleSpot, ""},
    {"DRAG_COEFF", kSpacecraft, kNumber, "", kOptional, kDragCoeff, kNotNegative, kNoTleSpot, ""},
    {"EPHEMERIS_TYPE",
     kTleParameters,
     kInteger,
     "",
     kOptional,
     kEphemerisType,
     {0, 9, false, false},
     Tle(1, tle::kEphemerisTypeColumns),
     ""},
    {"CLASSIFICATION_TYPE", kTleParameters, kText, "", kOptional, kClassificationType, kAnyValue,
     Tle(1, tle::kClassificationColumns), "U"},
    {"NORAD_CAT_ID", kTleParameters, kInteger, "", kOptional, kNoradCatId, kNotNegative,
     Tle(1, tle::kCatalogNumberColumns), ""},
    {"ELEMENT_SET_NO", kTleParameters, kInteger, "", kOptional, kElementSetNo, kNotNegative,
     Tle(1, tle::kElementSetNumberColumns), "999"},
    {"REV_AT_EPOCH", kTleParameters, kInteger, "", kOptional, kRevAtEpoch, kNotNegative,
     Tle(2, tle::kRevolutionNumberColumns), "0"},
    {"BSTAR", kTleParameters, kNumber, "1/ER", kOneOf, kBterm, kAnyValue,
     Tle(1, tle::kDragTermColumns), ""},
    {"BTERM", kTleParameters, kNumber, "m**2/kg", kOneOf, kBstar, kAnyValue,
     Tle(1, tle::kDragTermColumns), ""},
    {"MEAN_MOTION_DOT", kTleParameters, kNumber, "rev/day**2", kAlways, kMeanMotionDot, kAnyValue,
     Tle(1, tle::kFirstDerivativeColumns), ""},
    {"MEAN_MOTION_DDOT", kTleParameters, kNumber, "rev/day**3", kOneOf, kAgom, kAnyValue,
     Tle(1, tle::kSecondDerivativeColumns), ""},
    {"AGOM", kTleParameters, kNumber, "m**2/kg", kOneOf, kMeanMotionDdot, kAnyValue,
     Tle(1, tle::kSecondDerivativeColumns), ""},
    {"COV_REF_FRAME", kCovariance, kText, "", kOptional, kCovRefFrame, kAnyValue, kNoTleSpot, ""},
    {"CX_X", kCovariance, kNumber, kCovUnit, kOptional, kCxX, kAnyValue, kNoTleSpot, ""},
    {"CY_X", kCovariance, kNumber, kCovUnit, kOptional, kCyX, kAnyValue, kNoTleSpot, ""},
    {"CY_Y", kCovariance, kNumber, kCovUnit, kOptional, kCyY, kAnyValue, kNoTleSpot, ""},
    {"CZ_X", kCovariance, kNumber, kCovUnit, kOptional, kCzX, kAnyValue, kNoTleSpot, ""},
    {"CZ_Y", kCovariance, kNumber, kCovUnit, kOptional, kCzY, kAnyValue, kNoTleSpot, ""},
    {"CZ_Z", kCovariance, kNumber, kCovUnit, kOptional, kCzZ, kAnyValue, kNoTleSpot, ""},
    {"CX_DOT_X", kCovariance, kNumber, kCovRateUnit, kOptional, kCxDotX, kAnyValue, kNoTleSpot, ""},
    {"CX_DOT_Y", kCovariance, kNumber, kCovRateUnit, kOptional, kCxDotY, kAnyValue, kNoTleSpot, ""},
    {"CX_DOT_Z", kCovariance, kNumber, kCovRateUnit, kOptional, kCxDotZ, kAnyValue, kNoTleSpot, ""},
    {"CX_DOT_X_DOT", kCovariance, kNumber, kCovRate2Unit, kOptional, kCxDotXDot, kAnyValue,
     kNoTleSpot, ""},
    {"CY_DOT_X", kCovariance, kNumber, kCovRateUnit, kOptional, kCyDotX, kAnyValue, kNoTleSpot, ""},
    {"CY_DOT_Y", kCovariance, kNumber, kCovRateUnit, kOptional, kCyDotY, kAnyValue, kNoTleSpot, ""},
    {"CY_DOT_Z", kCovariance, kNumber, kCovRateUnit, kOptional, kCyDotZ, kAnyValue, kNoTleSpot, ""},
    {"CY_DOT_X_DOT", kCovariance, kNumber, kCovRate2Unit, kOptional, kCyDotXDot, kAnyValue,
     kNoTleSpot, ""},
    {"CY_DOT_Y_DOT", kCovariance, kNumber, kCovRate2Unit, kOptional, kCyDotYDot, kAnyValue,
     kNoTleSpot, ""},
    {"CZ_DOT_X", kCovariance, kNumber, kCovRateUnit, kOptional, kCzDotX, kAnyValue, kNoTleSpot, ""},
    {"CZ_DOT_Y", kCovariance, kNumber, kCovRateUnit, kOptional, kCzDotY, kAnyValue, kNoTleSpot, ""},
    {"CZ_DOT_Z", kCovariance, kNumber, kCovRateUnit, kOptional, kCzDotZ, kAnyValue, kNoTleSpot, ""},
    {"CZ_DOT_X_DOT", kCovariance, kNumber, kCovRate2Unit, kOptional, kCzDotXDot, kAnyValue,
     kNoTleSpot, ""},
    {"CZ_DOT_Y_DOT", kCovariance, kNumber, kCovRate2Unit, kOptional, kCzDotYDot, kAnyValue,
     kNoTleSpot, ""},
    {"CZ_DOT_Z_DOT", kCovariance, kNumber, kCovRate2Unit, kOptional, kCzDotZDot, kAnyValue,
     kNoTleSpot, ""},
}};

constexpr bool InOrder() {
  for (std::size_t k = 1; k < kTable.size(); ++k) {
    if (kTable[k].block < kTable[k - 1].block) return false;
  }
  return true;
}
static_assert(InOrder(), "keywords in block order");

}  // namespace keyword_table

inline constexpr const std::array<KeywordInfo, kKeywordCount>& kKeywords = keyword_table::kTable;

constexpr const KeywordInfo& Info(Keyword keyword) {
  return kKeywords[static_cast<std::size_t>(keyword)];
}

// The keyword of that name, spelled as the standard spells it.
std::optional<Keyword> FindKeyword(std::string_view name);

// Finds keywords, remembering the order in which the last record gave them: the records of one
// file give theirs in the same order, so that most lookups take one comparison.
class KeywordLookup {
 public:
  std::optional<Keyword> Find(std::string_view name);
  // The next lookups are of the next record.
  void NextRecord() { m_at = 0; }

 private:
  std::vector<std::optional<Keyword>> m_order;
  std::size_t m_at = 0;
};

// The keys that Space-Track's JSON and CSV give beside the message's keywords: values derived
// from the elements, facts of the catalog, and its own element set. Accepted, and named under
// --strict; a record keeps none of them.
inline constexpr std::array<std::string_view, 15> kSpaceTrackKeys{
    "SEMIMAJOR_AXIS", "PERIOD",       "APOAPSIS",    "PERIAPSIS", "OBJECT_TYPE",
    "RCS_SIZE",       "COUNTRY_CODE", "LAUNCH_DATE", "SITE",      "DECAY_DATE",
    "FILE",           "GP_ID",        "TLE_LINE0",   "TLE_LINE1", "TLE_LINE2"};

// Whether `name` is one of kSpaceTrackKeys.
bool IsSpaceTrackKey(std::string_view name);

// A user-defined parameter's keyword begins so; the rest is the parameter's name.
inline constexpr std::string_view kUserDefinedPrefix = "USER_DEFINED_";

}  // namespace gp
