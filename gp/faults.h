#pragma once
// The faults of GP data, each worded once here: readers, checks and conversions find them, and
// the checker's reports only place them.

#include <string>  // std::string
#include <vector>  // std::vector

namespace gp {

// Where something stands: a line and column of a text form, or a record's index (from 1) in a
// JSON array or CSV file. Zero where unknown.
struct Place {
  long long line = 0;
  long long column = 0;
  long long index = 0;
};

enum class FaultKind : unsigned char {
  kMissing,         // a mandatory keyword not given
  kEmpty,           // given without a value
  kTwice,           // given twice in one record
  kOutOfBlock,      // given in another block than its own
  kUnknownKeyword,  // no keyword of the message
  kNotKeywordLine,  // a line of a message that is not "KEYWORD = value"
  kFieldCount,      // a CSV row with more or fewer fields than its header
  kUnclosedQuote,   // a CSV field whose quotes do not close
  kUnit,            // a unit other than the standard's
  kNotNumber,       // a number that does not parse
  kNotInteger,      // an integer that does not parse
  kNotDate,         // a date and time that does not parse or does not exist
  kOutOfRange,      // a value outside its keyword's range
  kNotSgp4,         // CENTER_NAME, REF_FRAME or TIME_SYSTEM other than SGP4's
  kUnknownTheory,   // a MEAN_ELEMENT_THEORY that is none we know
  kObjectIdForm,    // an OBJECT_ID not in the form YYYY-NNNP{PP}
  kNoLeadingDigit,  // strict: a number with no digit before its point
  kEmptyHeader,     // strict: CREATION_DATE or ORIGINATOR given empty
  kTheoryAlias,     // strict: SGP/SGP4 for SGP4
  kSpaceTrackKey,   // strict: a key of Space-Track's beside the message's keywords
  kNoTleNumber,     // a catalog number above what a set can hold
  kNotForTle,       // a value a set needs, missing (SEMI_MAJOR_AXIS instead of MEAN_MOTION)
  kDoesNotFit,      // a value beyond its field's columns
  kNoColumn,        // a keyword that a CSV file of the fixed columns cannot hold
  kXpSet,           // warning: an SGP4-XP set, which SGP4 cannot use
};

struct Fault {
  FaultKind kind;
  std::string keyword;  // the keyword as written; empty for a fault of no keyword
  std::string found;    // the value or text found, where that says what is wrong
  Place place;
  std::string expected;  // what should stand there, where the words need it
};

using Faults = std::vector<Fault>;

// Only --strict names what CelesTrak's own files do that the standard does not allow.
bool IsStrictOnly(FaultKind kind);

// The fault in words, without its place: "ECCENTRICITY 1.5 outside [0, 1)".
std::string FaultWords(const Fault& fault);

// The place in words: "line 12, column 1", "record 3, line 4", "record 3", or empty.
std::string PlaceWords(const Place& place);

}  // namespace gp
