// How the lines of a catalog become sets and malformed records.

#include <gtest/gtest.h>

#include <sstream>  // std::istringstream
#include <string>   // std::string

#include "checker_support.h"
#include "cli/line_reader.h"
#include "cli/record_grouper.h"
#include "stream_chunk_source.h"
#include "tests/support/case_name.h"

namespace checker {
namespace {

using test_support::PrintTo;  // NOLINT(misc-unused-using-decls): GoogleTest's printer uses it

// "set@2[ISS]": the kind, the first line and, when there is one, the name of each record.
std::string Summarize(const Record& record) {
  static constexpr const char* kKinds[] = {"set", "lone1", "lone2", "stray"};
  std::string summary = kKinds[static_cast<int>(record.kind)];
  summary += "@" + std::to_string(record.firstLine);
  if (record.hasName) summary += "[" + record.name + "]";
  return summary;
}

std::string Group(const std::string& text, std::size_t pieceBytes) {
  std::istringstream stream(text);
  support::StreamChunkSource source(stream);
  LineReader reader(source, pieceBytes);
  RecordGrouper grouper;
  std::string summary;
  InputLine line;
  while (reader.Next(line)) {
    if (const Record* record = grouper.Add(line)) summary += Summarize(*record) + " ";
  }
  if (const Record* record = grouper.Finish()) summary += Summarize(*record) + " ";
  return summary;
}

struct GroupingCase {
  const char* what;
  const char* text;
  const char* records;
};

class Grouping : public ::testing::TestWithParam<GroupingCase> {};

TEST_P(Grouping, FindsSetsAndMalformedRecords) {
  EXPECT_EQ(Group(GetParam().text, LineReader::kDefaultPieceBytes), GetParam().records);
}

// The same with a reader that holds only a few bytes at a time, so that lines cross every
// boundary of its buffer.
TEST_P(Grouping, DoesNotDependOnTheReadersWindow) {
  EXPECT_EQ(Group(GetParam().text, 64), GetParam().records);
}

INSTANTIATE_TEST_SUITE_P(
    Catalogs, Grouping,
    ::testing::Values(
        GroupingCase{"two-line set", "1 a\n2 a\n", "set@1 "},
        GroupingCase{"three-line set", "ISS\n1 a\n2 a\n", "set@1[ISS] "},
        GroupingCase{"two- and three-line sets mixed", "1 a\n2 a\nISS\n1 b\n2 b\n1 c\n2 c\n",
                     "set@1 set@3[ISS] set@6 "},
        GroupingCase{"CR LF line ends", "ISS\r\n1 a\r\n2 a\r\n", "set@1[ISS] "},
        GroupingCase{"no line break after the last line", "ISS\n1 a\n2 a", "set@1[ISS] "},
        GroupingCase{"blank lines between sets", "\n1 a\n2 a\n\n \t\nISS\n1 b\n2 b\n\n",
                     "set@2 set@6[ISS] "},
        GroupingCase{"comments are skipped", "# head\nISS\n# note\n1 a\n# note\n2 a\n",
                     "set@2[ISS] "},
        GroupingCase{"a blank line parts a name from its set", "ISS\n\n1 a\n2 a\n",
                     "stray@1 set@3 "},
        GroupingCase{"a name that looks like a line 1", "1 NAME\n1 a\n2 a\n", "lone1@1 set@2 "},
        GroupingCase{"a name that looks like a line 2", "2 NAME\n1 a\n2 a\n", "lone2@1 set@2 "},
        GroupingCase{"a name that begins with a digit", "1999-001\n1 a\n2 a\n", "set@1[1999-001] "},
        GroupingCase{"a lone line 1 keeps its name", "ISS\n1 a\n\nX\n", "lone1@1[ISS] stray@4 "},
        GroupingCase{"a lone line 1 at the end", "1 a\n2 a\n1 b", "set@1 lone1@3 "},
        GroupingCase{"a line 2 without line 1", "ISS\n2 a\n1 b\n2 b\n", "lone2@1[ISS] set@3 "},
        GroupingCase{"line 2 before line 1", "2 a\n1 a\n", "lone2@1 lone1@2 "},
        GroupingCase{"two lines 1 in a row", "1 a\n1 b\n2 b\n", "lone1@1 set@2 "},
        GroupingCase{"stray lines", "junk\nmore junk\nISS\n1 a\n2 a\n",
                     "stray@1 stray@2 set@3[ISS] "},
        GroupingCase{"a line 2 belongs to one set only", "1 a\n2 a\n2 b\n", "set@1 lone2@3 "},
        GroupingCase{"a name belongs to one set only", "ISS\n1 a\n2 a\nX\n", "set@1[ISS] stray@4 "},
        GroupingCase{"1 without a blank is text", "1a\n1 a\n2 a\n", "set@1[1a] "},
        GroupingCase{"a lone CR belongs to the line", "A\rB\n1 a\n2 a\n", "set@1[A\rB] "},
        GroupingCase{"empty input", "", ""},
        GroupingCase{"only blank lines and comments", "\n\n# x\n\r\n", ""}),
    test_support::CaseName());

// A line longer than the reader's window comes in pieces, of which the grouping sees only the
// first: the set is still found, and its line 2 knows that it is longer than what was seen.
TEST(Grouping, OverlongLineStaysOneLine) {
  const std::string text = "1 a\n2 " + std::string(500, 'x') + "\nISS\n1 b\n2 b\n";
  std::istringstream stream(text);
  support::StreamChunkSource source(stream);
  LineReader reader(source, 64);
  RecordGrouper grouper;
  InputLine line;
  std::string summary;
  bool cutShort = false;
  while (reader.Next(line)) {
    if (const Record* record = grouper.Add(line)) {
      summary += Summarize(*record) + " ";
      cutShort = cutShort || record->line2.cutShort;
    }
  }
  EXPECT_EQ(summary, "set@1 set@3[ISS] ");
  EXPECT_TRUE(cutShort);
}

// A line whose first piece holds only blanks is text when a later piece holds more: the name of
// the set after it, named after that piece, or stray text; a line of blanks only stays blank.
TEST(Grouping, BlanksBeyondTheWindowThenTextAreText) {
  const std::string blanks(100, ' ');
  EXPECT_EQ(Group(blanks + "ISS\n1 a\n2 a\n" + blanks + "\n" + blanks + "x\n", 64),
            "set@1[" + blanks.substr(64) + "ISS] stray@5 ");
}

}  // namespace
}  // namespace checker
