#pragma once
// The fictive catalog number in its text form, two digits, a comma and three digits: "98,001".

#include <string>       // std::u16string
#include <string_view>  // std::u16string_view

namespace tle {

// The value of a six-character text: its first two characters are the thousands, its last
// three the units, each character counting its code minus that of "0". Any other length is 0.
int ParseNoradId(std::u16string_view text);

// Replaces `text` by its value plus `step`, written back in the text form: "1" below 1,
// "0,001" to "9,999" below 10000, "10,000" to "99,999", and "100,000" and longer above.
void StepNoradId(int step, std::u16string& text);

}  // namespace tle
