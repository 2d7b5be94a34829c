// The meeting point of the dialog's UTF-16 text and the program's bytes: what the conversions
// keep, and what they make of malformed input.
#include "platform/cstring.h"

#include <gtest/gtest.h>

#include <string>       // std::string
#include <string_view>  // std::string_view

#include "tests/support/case_name.h"

namespace {

using platform::CString;
using test_support::PrintTo;  // NOLINT(misc-unused-using-decls): GoogleTest's printer uses it

// One text in both encodings, with a name for failure messages. The views are built from plain
// literals, so a zero character inside one would end it early.
struct Utf8Case {
  const char* what;
  std::string_view utf8;
  std::u16string_view utf16;
};

// Malformed sequences become one U+FFFD each, and decoding goes on after them.
const Utf8Case kUtf8Cases[] = {
    {"Ascii", "AO-91", u"AO-91"},
    {"NoBreakSpace",
     "a\xC2\xA0"
     "b",
     u"a\u00A0b"},
    {"Degree", "90\xC2\xB0", u"90\u00B0"},
    {"Euro", "\xE2\x82\xAC", u"\u20AC"},
    {"OutsideTheBasicPlane", "\xF0\x9F\x9B\xB0", u"\U0001F6F0"},
    {"StrayContinuation", "a\x80z", u"a\uFFFDz"},
    {"CutShortAtTheEnd", "a\xE2\x82", u"a\uFFFD"},
    {"CutShortBeforeAscii", "\xE2\x82z", u"\uFFFDz"},
    {"Overlong", "\xC0\xAF", u"\uFFFD\uFFFD"},
    {"OverlongThreeBytes", "\xE0\x80\xAF", u"\uFFFD"},
    {"EncodedSurrogate", "\xED\xA0\x80", u"\uFFFD"},
    {"BeyondUnicode", "\xF4\x90\x80\x80", u"\uFFFD"},
    {"Latin1ByteAlone", "\xE9t\xE9", u"\uFFFDt\uFFFD"},
};

class FromUtf8 : public testing::TestWithParam<Utf8Case> {};

// The number of replacement characters is not the number of bad bytes: C0 AF gives two, E0 80 AF
// only one.
TEST_P(FromUtf8, DecodesOrReplaces) {
  EXPECT_EQ(CString::FromUtf8(GetParam().utf8).View(), GetParam().utf16);
}

INSTANTIATE_TEST_SUITE_P(Texts, FromUtf8, testing::ValuesIn(kUtf8Cases), test_support::CaseName());

// The loop starts from the UTF-16 column, so a malformed case enters as U+FFFD, which is itself
// well formed and must come back unchanged.
TEST(CStringTest, WellFormedUtf8SurvivesTheRoundTrip) {
  for (const Utf8Case& sample : kUtf8Cases) {
    const std::string back = CString(sample.utf16).ToUtf8();
    EXPECT_EQ(CString::FromUtf8(back).View(), sample.utf16) << sample.what;
  }
  // The loop compares UTF-16 only. This line compares bytes, and needs the surrogate pair joined
  // into one four-byte sequence.
  EXPECT_EQ(CString::FromUtf8("\xF0\x9F\x9B\xB0").ToUtf8(), "\xF0\x9F\x9B\xB0");
}

TEST(CStringTest, LoneSurrogatesBecomeReplacementCharacters) {
  const char16_t highAlone[] = {u'a', 0xD83D, u'b', 0};
  const char16_t lowAlone[] = {0xDEF0, 0};
  const char16_t highAtEnd[] = {u'a', 0xD83D, 0};
  // The expected literal is split because \xBDb would be read as a single hexadecimal escape.
  EXPECT_EQ(CString(highAlone).ToUtf8(),
            "a\xEF\xBF\xBD"
            "b");
  EXPECT_EQ(CString(lowAlone).ToUtf8(), "\xEF\xBF\xBD");
  EXPECT_EQ(CString(highAtEnd).ToUtf8(), "a\xEF\xBF\xBD");
}

TEST(CStringTest, Latin1TakesEveryByteAsItsOwnCharacter) {
  std::string everyByte;
  for (int code = 0; code < 256; ++code) everyByte += static_cast<char>(code);
  const CString text = CString::FromLatin1(everyByte);
  // The loop below indexes 256 characters, so a shorter text must stop the test here. Byte 0 comes
  // first, so the length also shows that a zero does not end the text.
  ASSERT_EQ(text.GetLength(), 256);
  for (int code = 0; code < 256; ++code) {
    EXPECT_EQ(text.View()[static_cast<std::size_t>(code)], static_cast<char16_t>(code));
  }
}

TEST(CStringTest, JoinsAndCompares) {
  CString text = u"sum";
  text += u":";
  EXPECT_EQ(text + u" 7", CString(u"sum: 7"));
  EXPECT_TRUE(CString().IsEmpty());
  EXPECT_LT(CString(u"A"), CString(u"B"));
}

}  // namespace
