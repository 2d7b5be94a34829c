#pragma once
// A character of an element line as every report and tooltip names it.

#include <string>  // std::string

namespace tle {

// Appends `character`, a UTF-16 unit or a byte read as Latin-1: a printable ASCII character in
// quotes ("'x'"); any other by its code ("U+00A0"), since a no-break space or a control
// character quoted would look like a blank or like nothing.
void AppendCharacterWords(char16_t character, std::string& words);

}  // namespace tle
