#pragma once
// A text that someone copied from a page or a file of GP data: which form it is in, how many
// records it holds, and the element set of its first record. Made for a clipboard or a dropped
// file, where a user wants one set out of whatever form the source gave.

#include <string>       // std::string
#include <string_view>  // std::string_view

#include "base/outcome.h"
#include "gp/tle_conversion.h"

namespace gp {

enum class TextForm : unsigned char {
  kOther,  // none of GP data: an element set, or text of no known form
  kKvn,
  kXml,
  kJson,
  kCsv,
};

// The form by the text's first characters: "<" opens XML, "{" or "[" JSON, a COMMENT or a
// "KEYWORD = value" line of a known keyword KVN, a header row of at least two known keywords
// CSV. Blanks and a byte-order mark before them do not count.
TextForm RecogniseForm(std::string_view text);

struct FirstSet {
  long long records = 0;  // read up to the end, or up to a fault that stops the reading
  // The first record's set, or why there is none, in the converter's words with their place.
  base::Outcome<std::string, TleText> set;
};

// Reads a text of GP data in `form` (not kOther) whole.
FirstSet ReadFirstSet(std::string_view text, TextForm form);

}  // namespace gp
