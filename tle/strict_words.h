#pragma once
// The strict check's findings in words for people, as the batch checker's report and the debug
// grid's tooltips give them. The words are UTF-8.

#include <string>       // std::string
#include <string_view>  // std::string_view

#include "tle/strict_rules.h"

namespace tle {

// Appends what the finding found and what belongs there, naming the field and its columns:
// "'O' where a digit belongs in the mean motion (columns 53–63)". `character` is the caller's
// way of showing the byte in the finding's column ("'O'", "U+00A0"); a rule on a whole number
// shows the number instead ("day 367 where a day of the year from 1 to 366 belongs in the
// epoch (columns 19–32)").
void AppendStrictFindingWords(const StrictFinding& finding, std::string_view character,
                              std::string& words);

// The same after the finding's place: "line 2, column 55: 'O' where a digit belongs in ...".
void AppendStrictFinding(const StrictFinding& finding, std::string_view character,
                         std::string& words);

}  // namespace tle
