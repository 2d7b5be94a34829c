#pragma once
// The element set in the box as GP data, for "Copy as OMM": the record the converter makes of
// its lines, written in one of the four forms as CelesTrak writes them.

#include <string>       // std::string
#include <string_view>  // std::string_view

#include "base/outcome.h"

enum class OmmForm : unsigned char { kKvn, kXml, kJson, kCsv };

// The text of the set `name`, `line1`, `line2` (69 characters each) in `form`, lines ending in
// LF, a message dated `creationDate`; or why it cannot be written, in the converter's words.
base::Outcome<std::string, std::string> OmmText(OmmForm form, std::string_view name,
                                                std::string_view line1, std::string_view line2,
                                                const std::string& creationDate);
