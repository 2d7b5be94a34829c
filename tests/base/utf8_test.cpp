#include "base/utf8.h"

#include <gtest/gtest.h>

#include <string>       // std::u16string
#include <string_view>  // std::string_view

namespace {

struct Decoded {
  bool whole;
  std::u16string units;
};

Decoded Decode(std::string_view text, base::MalformedUtf8 malformed) {
  Decoded decoded{};
  decoded.whole =
      base::DecodeUtf8(text, malformed, [&decoded](char16_t unit) { decoded.units += unit; });
  return decoded;
}

// A malformed sequence becomes one U+FFFD in the dialog's reading, or ends the checker's.
TEST(Utf8, MalformedSequencesAreReplacedOrStopTheReading) {
  struct Case {
    std::string_view text;
    std::u16string replaced;
  };
  const Case cases[] = {
      {"a\xC3\xA9z", u"a\u00E9z"},          // well formed
      {"\xF0\x9F\x9B\xB0", u"\U0001F6F0"},  // four bytes: a surrogate pair
      {"a\xC0\xAFz", u"a\uFFFD\uFFFDz"},    // a byte that cannot lead, twice
      {"\xE0\x80\xAFz", u"\uFFFDz"},        // overlong: all three bytes go
      {"\xED\xA0\x80z", u"\uFFFDz"},        // a surrogate
      {"\xF4\x90\x80\x80z", u"\uFFFDz"},    // past U+10FFFF
      {"\xE2\x82z", u"\uFFFDz"},            // cut short before a plain byte
      {"z\xE2\x82", u"z\uFFFD"},            // cut short by the end
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(std::string(c.text)));
    EXPECT_EQ(Decode(c.text, base::MalformedUtf8::kReplace).units, c.replaced);
    const Decoded stopped = Decode(c.text, base::MalformedUtf8::kStop);
    EXPECT_EQ(stopped.whole, c.replaced.find(u'\uFFFD') == std::u16string::npos);
    if (stopped.whole) {
      EXPECT_EQ(stopped.units, c.replaced);
    }
  }
}

TEST(Utf8, EncodesPairsAndReplacesALoneSurrogate) {
  EXPECT_EQ(base::EncodeUtf8(u"a\u00E9\u2013\U0001F6F0"), "a\xC3\xA9\xE2\x80\x93\xF0\x9F\x9B\xB0");
  EXPECT_EQ(base::EncodeUtf8(std::u16string{u'a', char16_t{0xD800}, u'b'}),
            "a\xEF\xBF\xBD"
            "b");
  EXPECT_EQ(base::EncodeUtf8(std::u16string{char16_t{0xDC00}}), "\xEF\xBF\xBD");
}

}  // namespace
