// The fictive number over any text: a step always yields one of the text forms, and only the
// six-character form keeps its value.
#include <cstdint>  // std::uint8_t
#include <string>   // std::u16string

#include "tests/fuzz/fuzz_input.h"
#include "tle/norad_id.h"

namespace {

bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// "1", or digits, a comma and exactly three digits.
bool HasSteppedForm(const std::u16string& text) {
  if (text == u"1") return true;
  const std::size_t comma = text.find(u',');
  if (comma == std::u16string::npos || comma == 0 || text.size() - comma != 4) return false;
  for (std::size_t index = 0; index < text.size(); ++index) {
    if (index != comma && !IsDigit(text[index])) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::u16string text = fuzz::ToUtf16(data, size);
  const int value = tle::ParseNoradId(text);
  for (const int step : {+1, -1}) {
    std::u16string stepped = text;
    tle::StepNoradId(step, stepped);
    fuzz::Require(HasSteppedForm(stepped));
    const int expected = value + step;
    const int reread = tle::ParseNoradId(stepped);
    if (expected >= 10000 && expected <= 99999) {
      fuzz::Require(stepped.size() == 6 && reread == expected);
    } else {
      fuzz::Require(stepped.size() != 6 && reread == 0);
    }
  }
  return 0;
}
