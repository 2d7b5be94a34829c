#pragma once
// The checksum correction of a batch: column 69 of every element line of 69 characters gets the
// line's computed digit, and not one other byte changes.

#include <string>       // std::string
#include <string_view>  // std::string_view

namespace batch {

// `line` (without its line end) with its checksum digit corrected: `line` itself when it is no
// element line of 69 characters, or its digit is right already, or it has no computed digit
// (a character whose low byte is 0 ends it early); otherwise a view of `scratch`.
std::string_view FixChecksum(std::string_view line, std::string& scratch);

}  // namespace batch
