#pragma once
// The faults of an element line (ListLineFaults) and a line of the wrong length, in words for
// people, as the batch checker's report and the debug grid's tooltips give them. The words are
// UTF-8; the caller places them ("line 1, column 24: ", "Column 24: ").

#include <string>  // std::string

#include "tle/faults.h"

namespace tle {

// What the fault found and what belongs there, and for a column that the layout fixes, the
// field that holds it: "expected '.', found ' ' in the epoch (year, day of year and fraction)",
// "expected checksum digit 3, found '7'". `found` is the character in the fault's column as the
// caller holds it: the text's UTF-16 unit, or the line's byte.
void AppendFaultWords(int lineNumber, const TleFault& fault, char16_t found, std::string& words);

// "70 characters, expected 69"; with `cutShort`, for a line longer than its reader holds,
// "more than 80 characters, expected 69".
void AppendLengthWords(long long length, bool cutShort, std::string& words);

}  // namespace tle
