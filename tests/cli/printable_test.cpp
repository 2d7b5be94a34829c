// Texts from a catalog or a command line made fit for a terminal: a control character becomes a
// blank, whether the text is read as UTF-8 or one byte per character, and nothing else changes.

#include <gtest/gtest.h>

#include <string>  // std::string

#include "checker_support.h"
#include "cli/set_check.h"
#include "tests/support/case_name.h"

namespace checker {
namespace {

using test_support::PrintTo;  // NOLINT(misc-unused-using-decls): GoogleTest's printer uses it

struct PrintableCase {
  const char* what;
  std::string text;
  std::string shown;
};

class PrintableTexts : public ::testing::TestWithParam<PrintableCase> {};

TEST_P(PrintableTexts, BlankEveryControlCharacter) {
  EXPECT_EQ(Printable(GetParam().text), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, PrintableTexts,
    ::testing::Values(PrintableCase{"plain name", "ISS (ZARYA)", "ISS (ZARYA)"},
                      PrintableCase{"C0 controls and DEL",
                                    "A\x1b[2J\x07\x7f"
                                    "B",
                                    "A [2J  B"},
                      PrintableCase{"C1 control in UTF-8",
                                    "A\xc2\x9b"
                                    "2J\xc3\xa9",
                                    "A 2J\xc3\xa9"},
                      PrintableCase{"UTF-8 whose bytes fall between 0x80 and 0x9F",
                                    "\xd0\x9c\xd0\x98\xd0\xa0 \xc3\x84",
                                    "\xd0\x9c\xd0\x98\xd0\xa0 \xc3\x84"},
                      PrintableCase{"C1 control byte in a text that is no UTF-8",
                                    "\x9b"
                                    "31mSAT\xe9",
                                    " 31mSAT\xe9"},
                      PrintableCase{"every C1 byte in a text that is no UTF-8",
                                    std::string("\xff") + "\x80\x85\x8d\x90\x9b\x9f\xa0\xa9",
                                    "\xff      \xa0\xa9"},
                      PrintableCase{"UTF-8 spoilt by one stray byte reads byte by byte",
                                    "\xd0\x9c\x85\xc2\x9b", "\xd0  \xc2 "}),
    test_support::CaseName());

// A file name that is no UTF-8 reaches standard error, and a name line the report, without the
// C1 control byte 0x9B (CSI), which an 8-bit terminal takes for the start of a command.
TEST(PrintableTexts, RawC1ControlsReachNoTerminal) {
  support::TempDir dir;
  dir.Write("in.tle",
            "\x9b"
            "31mSAT\xe9\n" +
                support::Ao91Line(1) + "\n" + support::Ao91Line(2) + "\n");
  int status = -1;
  const std::string out = support::CommandOutput("cd '" + dir.Path("") +
                                                     "' && '" QUORVEL_CHECK_PATH
                                                     "' --format=tsv in.tle 'gone\x9b.tle' 2>err",
                                                 &status);
  EXPECT_EQ(status, 2);
  EXPECT_EQ(out, std::string(support::kTsvHeader) +
                     "in.tle\t1\t 31mSAT\xe9\t43017\t43017\t9\t3\tVALID\t2018-01-04   12:13:27\n");
  EXPECT_EQ(dir.Read("err"), "quorvel-check: cannot read 'gone .tle': No such file or directory\n");
}

}  // namespace
}  // namespace checker
