#pragma once
// The names under which an element set is saved: "pre", then the set's name or catalog number.

#include <string>       // std::u16string
#include <string_view>  // std::u16string_view

#include "tle/element_line.h"

namespace tle {

// The name line when it has three characters or more, taken whole with its blanks; otherwise
// the catalog number right-aligned in five places. Path separators and colons become "_", so
// that the name never leaves the folder it is saved in.
std::u16string SaveNamePart(const SatNameBuffer& satName, int noradId);

// "pre" and the name part: the saved file's first line.
std::u16string SaveBaseName(std::u16string_view namePart);

// The base name and ".txt", with no folder.
std::u16string SaveFileName(std::u16string_view baseName);

}  // namespace tle
