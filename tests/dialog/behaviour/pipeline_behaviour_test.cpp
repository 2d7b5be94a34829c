// The check pipeline on text that the user types or pastes, on any backend: checksum digits,
// epoch, verdict and catalog number follow every change.
#include <gtest/gtest.h>

#include <string>       // std::u16string
#include <string_view>  // std::string_view

#include "res/resource.h"
#include "tests/dialog/behaviour/behaviour_support.h"
#include "tests/support/case_name.h"

namespace {

using dialog_driver::Key;
using test_support::PrintTo;  // NOLINT(misc-unused-using-decls): GoogleTest's printer uses it

// The set joined with CR LF, as the dialog's member holds it. The typed test enters the same lines
// with a lone LF and still expects this text back.
const std::u16string kAo91 = kLine1 + u"\r\n" + kLine2;

// `line` with the character at 0-based `index` replaced.
std::u16string With(std::u16string line, std::size_t index, char16_t character) {
  // `line` is a copy, so the shared constants stay intact. The subscript is unchecked: `index`
  // must lie below the line's length.
  line[index] = character;
  return line;
}

class DialogPipeline : public DialogBehaviourTest {};

TEST_F(DialogPipeline, TypedSetIsChecked) {
  Driver().RunMainDialog([&](const CQuorvelDlg& dialog) {
    Driver().Type(IDC_TLE_EDIT, kLine1 + u'\n' + kLine2);
    EXPECT_EQ(dialog.TleText().View(), kAo91);
    EXPECT_EQ(Text(IDC_SUM_LINE1), u"9");
    EXPECT_EQ(Text(IDC_SUM_LINE2), u"3");
    EXPECT_EQ(Text(IDC_EPOCH), kAo91Epoch);
    EXPECT_TRUE(dialog.IsValid());
    EXPECT_EQ(dialog.NoradId(), 43017);
    EXPECT_EQ(Text(IDC_NORAD_ID), u"98,001");
    EXPECT_EQ(dialog.Line1()[68], '9');
    EXPECT_EQ(dialog.Line2()[68], '3');
  });
}

struct PastedCase {
  std::string_view what;
  std::u16string text;
  std::u16string_view sum1;
  std::u16string_view sum2;
  bool valid = false;
  std::u16string_view satName;
};

class DialogPipelinePasted : public DialogPipeline,
                             public testing::WithParamInterface<PastedCase> {};

// The line breaks in `text`: CR LF, lone LF and lone CR each count one.
std::ptrdiff_t LineBreaks(std::u16string_view text) {
  std::ptrdiff_t breaks = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A CR right before an LF is skipped, as the LF counts for the pair: CR LF CR gives 2. Testing
    // for the end first keeps a final CR from reading past the view.
    if (text[i] == u'\n' || (text[i] == u'\r' && (i + 1 == text.size() || text[i + 1] != u'\n')))
      ++breaks;
  }
  return breaks;
}

TEST_P(DialogPipelinePasted, ShowsTheDigitsAndTheVerdict) {
  const PastedCase& pasted = GetParam();
  Driver().RunMainDialog([&](const CQuorvelDlg& dialog) {
    Paste(IDC_TLE_EDIT, pasted.text);
    EXPECT_EQ(Text(IDC_SUM_LINE1), pasted.sum1);
    EXPECT_EQ(Text(IDC_SUM_LINE2), pasted.sum2);
    EXPECT_EQ(dialog.IsValid(), pasted.valid);
    EXPECT_EQ(std::u16string_view(dialog.SatName().data()), pasted.satName);
    EXPECT_EQ(Text(IDC_EPOCH), kAo91Epoch);
    // The member holds the text with every break as CR LF.
    const std::u16string_view member = dialog.TleText().View();
    std::ptrdiff_t crLfs = 0;
    for (std::size_t at = member.find(u"\r\n"); at != std::u16string_view::npos;
         at = member.find(u"\r\n", at + 2))
      ++crLfs;
    EXPECT_EQ(crLfs, LineBreaks(pasted.text));
  });
}

constexpr char16_t kNbsp = 0xA0;

INSTANTIATE_TEST_SUITE_P(
    Texts, DialogPipelinePasted,
    testing::Values(
        PastedCase{"two lines, CR LF", kAo91, u"9", u"3", true, u""},
        PastedCase{"three lines, LF", u"AO-91\n" + kLine1 + u'\n' + kLine2, u"9", u"3", true,
                   u"AO-91"},
        PastedCase{"lone CR breaks lines", kLine1 + u'\r' + kLine2, u"9", u"3", true, u""},
        PastedCase{"no-break spaces in blank columns",
                   With(kLine1, 32, kNbsp) + u'\n' + With(kLine2, 7, kNbsp), u"9", u"3", true, u""},
        PastedCase{"no-break space after the line number", With(kLine1, 1, kNbsp) + u'\n' + kLine2,
                   u"9", u"3", false, u""},
        PastedCase{"wrong checksum digit shows the right one",
                   With(kLine1, 68, u'4') + u'\n' + kLine2, u"9", u"3", false, u""},
        // U+0100 is stored as its low byte, 0, which ends the line's byte string early.
        PastedCase{"line cut short in its buffer shows -1",
                   With(kLine1, 10, char16_t{0x100}) + u'\n' + kLine2, u"-1", u"3", false, u""},
        PastedCase{"short line keeps the digits", kLine1.substr(0, 68) + u'\n' + kLine2, u" ", u" ",
                   false, u""},
        PastedCase{"plus exponent in line 1",
                   With(With(kLine1, 50, u'+'), 68, u'8') + u'\n' + kLine2, u"8", u"3", true, u""},
        PastedCase{"blank exponent sign in line 1",
                   With(With(kLine1, 59, u' '), 68, u'8') + u'\n' + kLine2, u"8", u"3", false,
                   u""}),
    test_support::CaseName());

struct OtherCountCase {
  std::string_view what;
  std::u16string text;
};

class DialogPipelineOtherCounts : public DialogPipeline,
                                  public testing::WithParamInterface<OtherCountCase> {};

TEST_P(DialogPipelineOtherCounts, KeepTheDigits) {
  Driver().RunMainDialog([&](const CQuorvelDlg& dialog) {
    Paste(IDC_TLE_EDIT, With(kLine1, 68, u'0') + u'\n' + kLine2);
    const tle::LineBuffer line1 = dialog.Line1();
    Driver().Press(IDC_TLE_EDIT, Key::kSelectAll);
    if (GetParam().text.empty()) {
      Driver().Press(IDC_TLE_EDIT, Key::kDelete);
    } else {
      Paste(IDC_TLE_EDIT, GetParam().text);
    }
    EXPECT_EQ(Text(IDC_SUM_LINE1), u"9");
    EXPECT_EQ(Text(IDC_SUM_LINE2), u"3");
    EXPECT_FALSE(dialog.IsValid());
    EXPECT_EQ(dialog.Line1(), line1);
    EXPECT_EQ(Text(IDC_EPOCH), kAo91Epoch);
  });
}

INSTANTIATE_TEST_SUITE_P(
    Texts, DialogPipelineOtherCounts,
    testing::Values(OtherCountCase{"one line", kLine1}, OtherCountCase{"empty", u""},
                    OtherCountCase{"four lines", u"name\n" + kLine1 + u"\n" + kLine2 + u"\nmore"}),
    test_support::CaseName());

// Sets as their sources published them from 2021 to 2026: exponents written "+0" and "-0",
// names padded with blanks, and one relabelled with an Alpha-5 catalog number.
struct PublishedCase {
  std::string_view what;
  std::u16string text;
  int noradId;
  std::u16string_view epoch;
  friend void PrintTo(const PublishedCase& published, std::ostream* out) { *out << published.what; }
};

class DialogPipelinePublished : public DialogPipeline,
                                public testing::WithParamInterface<PublishedCase> {};

TEST_P(DialogPipelinePublished, IsValid) {
  const PublishedCase& published = GetParam();
  Driver().RunMainDialog([&](const CQuorvelDlg& dialog) {
    Paste(IDC_TLE_EDIT, published.text);
    EXPECT_TRUE(dialog.IsValid());
    EXPECT_EQ(dialog.NoradId(), published.noradId);
    EXPECT_EQ(Text(IDC_EPOCH), published.epoch);
  });
}

INSTANTIATE_TEST_SUITE_P(
    Sets, DialogPipelinePublished,
    testing::Values(
        PublishedCase{"ISS, 2026",
                      u"ISS (ZARYA)\r\n"
                      u"1 25544U 98067A   26168.18949189  .00009113  00000+0  17172-3 0  9996\r\n"
                      u"2 25544  51.6332 300.0813 0004737 195.1146 164.9702 15.49273435571752",
                      25544, u"2026-06-17   04:32:52"},
        PublishedCase{"GOES 19, two plus signs, 2026",
                      u"GOES 19\n"
                      u"1 60133U 24119A   26314.28750544 -.00000239  00000+0  00000+0 0  9994\n"
                      u"2 60133   0.0034  70.9232 0000669 225.8123 141.0578  1.00272638  8428",
                      60133, u"2026-11-10   06:54:00"},
        PublishedCase{"a positive exponent of the drag term, name padded, 2023",
                      u"FREGAT DEB              \r\n"
                      u"1 49271U 11037PF  23086.19046645  .00040870  00000+0  11128+0 0  9999\r\n"
                      u"2 49271  51.6554 174.1311 0996839 260.8145  87.8778 12.01954018 81026",
                      49271, u"2023-03-27   04:34:16"},
        PublishedCase{"a negative second derivative, 2021",
                      u"TDO-4\n"
                      u"1 48620U 21042C   21196.05607278  .00195249 -15658-5  58694-3 0  9999\n"
                      u"2 48620  26.1589 138.3041 2377990 101.4959 285.9800 10.88066450  6184",
                      48620, u"2021-07-15   01:20:44"},
        PublishedCase{"Alpha-5 T0446",
                      u"1 T0446U 98067A   26168.18949189  .00009113  00000+0  17172-3 0  9990\n"
                      u"2 T0446  51.6332 300.0813 0004737 195.1146 164.9702 15.49273435571756",
                      270446, u"2026-06-17   04:32:52"}),
    test_support::CaseName());

TEST_F(DialogPipeline, ExchangeTakesTheSpunNumber) {
  Driver().RunMainDialog([&](const CQuorvelDlg& dialog) {
    Driver().Press(IDC_NORAD_ID, Key::kUp);
    EXPECT_EQ(dialog.NoradIdText().View(), u"98,001");
    Driver().Type(IDC_TLE_EDIT, u"x");
    EXPECT_EQ(dialog.NoradIdText().View(), u"98,002");
  });
}

}  // namespace
