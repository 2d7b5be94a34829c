#pragma once
// The checksum correction of a batch: column 69 of every element line of 69 characters gets the
// line's computed digit, and not one other byte changes.

#include <string>       // std::string
#include <string_view>  // std::string_view

#include "cli/line_text.h"

namespace checker {

// `text`, an element line (without its line end) read into `line`, with its checksum digit
// corrected: `text` itself when the line is not 69 characters long, or its digit is right
// already, or it has no computed digit (a character whose low byte is 0 ends it early);
// otherwise a view into `scratch`, and `line` then holds the corrected line too.
std::string_view FixChecksum(std::string_view text, LineCharacters& line, std::string& scratch);

}  // namespace checker
