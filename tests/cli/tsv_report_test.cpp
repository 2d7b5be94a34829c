// The TSV report: its header and its columns, for valid, broken and malformed records.

#include <gtest/gtest.h>

#include <string>  // std::string

#include "checker_support.h"
#include "tests/support/case_name.h"
#include "tle/template_set.h"

namespace checker {
namespace {

using support::Ao91Line;
using support::kTsvHeader;
using support::TsvOf;
using support::WithCharacter;
using test_support::PrintTo;  // NOLINT(misc-unused-using-decls): GoogleTest's printer uses it

// The AO-91 reference as the dialog saves it: its no-break spaces as single bytes 0xA0.
std::string Ao91AsSaved() {
  // Copies by length rather than up to a terminator, and leaves each 0xA0 byte as it is.
  const auto line = [](const tle::LineBuffer& bytes) {
    return std::string(bytes.begin(), bytes.begin() + tle::kTleLineLength);
  };
  return "AO-91\r\n" + line(tle::kTemplateLine1) + "\r\n" + line(tle::kTemplateLine2) + "\r\n";
}

TEST(TsvReport, Ao91) {
  // One row serves both inputs, so CRLF line ends and 0xA0 blanks must leave no trace in the
  // columns. The record's line number is that of its name line, 1.
  const std::string row = "in.tle\t1\tAO-91\t43017\t43017\t9\t3\tVALID\t2018-01-04   12:13:27\n";
  EXPECT_EQ(TsvOf("AO-91\n" + Ao91Line(1) + "\n" + Ao91Line(2) + "\n"), kTsvHeader + row);
  EXPECT_EQ(TsvOf(Ao91AsSaved()), kTsvHeader + row) << "no-break spaces are accepted blanks";
}

struct RowCase {
  const char* what;
  std::string input;
  // Without the header, which the test puts in front; one input may give several rows, each with
  // its own newline.
  const char* row;
};

class TsvRows : public ::testing::TestWithParam<RowCase> {};

TEST_P(TsvRows, Columns) {
  EXPECT_EQ(TsvOf(GetParam().input), kTsvHeader + std::string(GetParam().row));
}

const std::string kLine1 = Ao91Line(1);
const std::string kLine2 = Ao91Line(2);

// `line` with columns 3 to 7 replaced.
std::string WithNumber(const std::string& line, const char* number) {
  return line.substr(0, 2) + number + line.substr(7);
}

INSTANTIATE_TEST_SUITE_P(
    Sets, TsvRows,
    ::testing::Values(
        RowCase{"wrong checksum digit", kLine1 + "\n" + WithCharacter(kLine2, 69, '7') + "\n",
                "in.tle\t1\t\t43017\t43017\t9\t3\tINVALID\t2018-01-04   12:13:27\n"},
        RowCase{"line 2 too long: its sum is -1, line 1 keeps its digit",
                "X\n" + kLine1 + "\n" + kLine2 + " \n",
                "in.tle\t1\tX\t43017\t43017\t9\t-1\tINVALID\t2018-01-04   12:13:27\n"},
        RowCase{"line 1 too short", kLine1.substr(0, 68) + "\n" + kLine2 + "\n",
                "in.tle\t1\t\t43017\t43017\t-1\t3\tINVALID\t2018-01-04   12:13:27\n"},
        RowCase{"catalog numbers that differ", WithCharacter(kLine1, 7, '8') + "\n" + kLine2 + "\n",
                "in.tle\t1\t\t43018\t43017\t0\t3\tINVALID\t2018-01-04   12:13:27\n"},
        RowCase{"a digit where the classification belongs",
                WithCharacter(kLine1, 8, '5') + "\n" + kLine2 + "\n",
                "in.tle\t1\t\t430175\t43017\t4\t3\tINVALID\t2018-01-04   12:13:27\n"},
        RowCase{"day past the end of the year",
                WithCharacter(kLine1, 21, '9') + "\n" + kLine2 + "\n",
                "in.tle\t1\t\t43017\t43017\t8\t3\tINVALID\t2018-13-00   12:13:27\n"},
        RowCase{"a name with a tab and trailing blanks",
                "ISS\t(ZARYA)   \r\n" + kLine1 + "\r\n" + kLine2,
                "in.tle\t1\tISS (ZARYA)\t43017\t43017\t9\t3\tVALID\t2018-01-04   12:13:27\n"},
        RowCase{"Alpha-5 catalog numbers",
                WithCharacter(WithNumber(kLine1, "T0446"), 69, '8') + "\n" +
                    WithCharacter(WithNumber(kLine2, "T0446"), 69, '2') + "\n",
                "in.tle\t1\t\t270446\t270446\t8\t2\tVALID\t2018-01-04   12:13:27\n"},
        RowCase{"I, O and small letters are no Alpha-5 letters",
                WithNumber(kLine1, "I0446") + "\n" + WithNumber(kLine2, "O0446") + "\n" +
                    WithNumber(kLine1, "t0446") + "\n" + WithNumber(kLine2, "t0446") + "\n",
                "in.tle\t1\t\t0\t0\t8\t2\tINVALID\t2018-01-04   12:13:27\n"
                "in.tle\t3\t\t0\t0\t8\t2\tINVALID\t2018-01-04   12:13:27\n"},
        RowCase{"malformed records", "NAME\n" + kLine2 + "\n\nstray\n",
                "in.tle\t1\tNAME\t\t\t\t\tMALFORMED\t\n"
                "in.tle\t4\t\t\t\t\t\tMALFORMED\t\n"}),
    test_support::CaseName());

}  // namespace
}  // namespace checker
