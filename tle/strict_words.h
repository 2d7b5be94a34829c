#pragma once
// The strict check's findings in words for people, as the batch checker's report and the debug
// grid's tooltips give them. The words are UTF-8; the caller places them.

#include <string>  // std::string

#include "tle/strict_rules.h"

namespace tle {

// Appends what the finding found and what belongs there, naming the field and its columns:
// "'O' where a digit belongs in the mean motion (columns 53–63)". `found` is the character in
// the finding's column as the caller holds it, the text's UTF-16 unit or the line's byte; a rule
// on a whole number shows the number instead ("day 367 where a day of the year from 1 to 366
// belongs in the epoch (columns 19–32)").
void AppendStrictFindingWords(const StrictFinding& finding, char16_t found, std::string& words);

}  // namespace tle
