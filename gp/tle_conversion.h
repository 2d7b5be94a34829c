#pragma once
// A record of GP data and the two element lines of a set, each made from the other. The fields
// are placed where the keyword table says; the digits are moved, never computed in binary.

#include <string>       // std::string
#include <string_view>  // std::string_view

#include "base/outcome.h"
#include "gp/faults.h"
#include "gp/record.h"

namespace gp {

struct TleText {
  std::string name;  // OBJECT_NAME, or the fallback when the record has none
  std::string line1;
  std::string line2;
  bool xp = false;  // an SGP4-XP set: the drag fields hold BTERM and AGOM
};

// The set of a record, or the first fault that keeps it from being one: a value missing that a
// set needs, a value beyond its columns, a catalog number above 339999. Values with more digits
// than their columns hold lose the rest as CelesTrak's own sets of its records do: the
// eccentricity cut toward zero, the others rounded (each keyword's TleSpot says which).
base::Outcome<Fault, TleText> RecordToTle(const Record& record);

// The record of an element set whose lines are 69 characters each: the keywords CelesTrak's
// JSON gives, in its own forms (".9113E-4", "1998-067A"), and the name without the "0 " that
// Space-Track's name lines open with. Fails when a field's digits are not digits.
base::Outcome<Fault, Record> RecordFromTle(std::string_view name, std::string_view line1,
                                           std::string_view line2);

}  // namespace gp
