// The strict check: each rule where it breaks, with its identifier and its words; the sets it
// must let pass; and its quick pass, which must agree with the listing.
#include "tle/strict_rules.h"

#include <gtest/gtest.h>

#include <array>             // std::array
#include <cstddef>           // std::size_t
#include <cstdio>            // std::snprintf
#include <initializer_list>  // std::initializer_list
#include <string>            // std::string
#include <string_view>       // std::string_view
#include <utility>           // std::pair
#include <vector>            // std::vector

#include "tests/support/case_name.h"
#include "tests/tle/tle_test_support.h"
#include "tle/epoch.h"
#include "tle/strict_words.h"
#include "tle/template_set.h"

namespace {

using test_support::PrintTo;  // NOLINT(misc-unused-using-decls): GoogleTest's printer uses it
using tle_test::kAo91Line1;
using tle_test::kAo91Line2;
using tle_test::Line;

// `line` with `text` written over it from `column` (counted from 1) on.
std::string Put(std::string_view line, int column, std::string_view text) {
  std::string changed(line);
  // As many characters are replaced as are written, so all later columns keep their places. That
  // holds while the text ends within the line; beyond its end the line would grow.
  changed.replace(static_cast<std::size_t>(column - 1), text.size(), text);
  return changed;
}

// Runs the listing alone; the tests ask the quick pass separately, so that each is judged on its
// own.
std::vector<tle::StrictFinding> FindingsOf(std::string_view line1, std::string_view line2) {
  std::vector<tle::StrictFinding> findings;
  tle::ListStrictFindings(Line(line1), Line(line2), findings);
  return findings;
}

// The finding placed as the checker places it.
std::string Sentence(const tle::StrictFinding& finding) {
  std::string words =
      "line " + std::to_string(finding.line) + ", column " + std::to_string(finding.column) + ": ";
  tle::AppendStrictFindingWords(finding, finding.found, words);
  return words;
}

struct OneFault {
  const char* what;
  std::string line1;
  std::string line2;
  const char* id;
  const char* words;  // the whole sentence, with its line and column
};

// Every row starts from the valid AO-91 set and spoils one thing, so any second finding points to
// a rule that reacts to a neighbour's fault.
class StrictRules : public testing::TestWithParam<OneFault> {};

// Each set breaks one rule once: the listing holds that finding alone, in its column, with its
// identifier and its words, and the quick pass does not let the set through.
TEST_P(StrictRules, FindsTheOneFaultInItsColumn) {
  const OneFault& c = GetParam();
  const std::vector<tle::StrictFinding> findings = FindingsOf(c.line1, c.line2);

  // Ends the test on a wrong count, as the lines below read the first element.
  ASSERT_EQ(findings.size(), 1U);
  EXPECT_EQ(tle::StrictRuleId(findings[0].rule), c.id);
  EXPECT_EQ(Sentence(findings[0]), c.words);
  EXPECT_FALSE(tle::PassesStrictRules(Line(c.line1), Line(c.line2)));
}

const std::string kL1(kAo91Line1);
const std::string kL2(kAo91Line2);

INSTANTIATE_TEST_SUITE_P(
    OneFaultEach, StrictRules,
    testing::Values(
        OneFault{"no-break space between classification and designator", Put(kL1, 9, "\xA0"), kL2,
                 "separator",
                 "line 1, column 9: U+00A0 where a plain blank belongs between the classification "
                 "and the international designator (column 9)"},
        OneFault{"tab before the mean motion", kL1, Put(kL2, 52, "\t"), "separator",
                 "line 2, column 52: U+0009 where a plain blank belongs between the mean anomaly "
                 "and the mean motion (column 52)"},
        OneFault{"letter O in the catalog number", kL1, Put(kL2, 5, "O"), "catalog-number",
                 "line 2, column 5: 'O' where a digit belongs in the satellite catalog number "
                 "(columns 3\u20137)"},
        OneFault{"letter I as an Alpha-5 letter", Put(kL1, 3, "I"), kL2, "catalog-number",
                 "line 1, column 3: 'I' where a digit or a capital letter other than I and O "
                 "belongs in the satellite catalog number (columns 3\u20137)"},
        OneFault{"small letter as an Alpha-5 letter", Put(kL1, 3, "t"), kL2, "catalog-number",
                 "line 1, column 3: 't' where a digit or a capital letter other than I and O "
                 "belongs in the satellite catalog number (columns 3\u20137)"},
        OneFault{"Alpha-5 letter without four digits after it", Put(kL1, 3, "T04 7"), kL2,
                 "catalog-number",
                 "line 1, column 6: ' ' where a digit belongs in the satellite catalog number "
                 "(columns 3\u20137)"},
        OneFault{"leading blank in the catalog number", Put(kL1, 3, " "), kL2, "catalog-number",
                 "line 1, column 3: ' ' where a digit or a capital letter other than I and O "
                 "belongs in the satellite catalog number (columns 3\u20137)"},
        OneFault{"two catalog numbers", kL1, Put(kL2, 7, "8"), "catalog-mismatch",
                 "line 2, column 3: 43018 where line 1's number 43017 belongs in the satellite "
                 "catalog number (columns 3\u20137)"},
        OneFault{"Alpha-5 number against five digits", Put(kL1, 3, "A3017"), kL2,
                 "catalog-mismatch",
                 "line 2, column 3: 43017 where line 1's number A3017 belongs in the satellite "
                 "catalog number (columns 3\u20137)"},
        OneFault{"classification X", Put(kL1, 8, "X"), kL2, "classification",
                 "line 1, column 8: 'X' where U, C or S belongs in the classification (column 8)"},
        OneFault{"small letter in the piece", Put(kL1, 15, "e"), kL2, "designator-piece",
                 "line 1, column 15: 'e' where a capital letter belongs in the international "
                 "designator (columns 10\u201317)"},
        OneFault{"piece letter after a blank", Put(kL1, 17, "A"), kL2, "designator-piece",
                 "line 1, column 17: 'A' where a blank after the piece's end belongs in the "
                 "international designator (columns 10\u201317)"},
        OneFault{"designator without its piece", Put(kL1, 15, " "), kL2, "designator-piece",
                 "line 1, column 15: ' ' where a capital letter belongs in the international "
                 "designator (columns 10\u201317)"},
        OneFault{"blank in the launch year", Put(kL1, 10, " "), kL2, "digit",
                 "line 1, column 10: ' ' where a digit belongs in the international designator "
                 "(columns 10\u201317)"},
        OneFault{"letter O in the epoch", Put(kL1, 22, "O"), kL2, "digit",
                 "line 1, column 22: 'O' where a digit belongs in the epoch (columns 19\u201332)"},
        OneFault{"letter O in the mean motion", kL1, Put(kL2, 56, "O"), "digit",
                 "line 2, column 56: 'O' where a digit belongs in the mean motion "
                 "(columns 53\u201363)"},
        OneFault{"blank inside the inclination", kL1, Put(kL2, 9, "9 "), "digit",
                 "line 2, column 10: ' ' where a digit belongs in the inclination "
                 "(columns 9\u201316)"},
        OneFault{"blank in the units of the argument of perigee", kL1, Put(kL2, 37, " "), "digit",
                 "line 2, column 37: ' ' where a digit belongs in the argument of perigee "
                 "(columns 35\u201342)"},
        OneFault{"element set number ends in a blank", Put(kL1, 65, "999 "), kL2, "digit",
                 "line 1, column 68: ' ' where a digit belongs in the element set number "
                 "(columns 65\u201368)"},
        OneFault{"letter O in the leading places of the node", kL1, Put(kL2, 18, "O"), "digit",
                 "line 2, column 18: 'O' where a digit or a leading blank belongs in the right "
                 "ascension of the ascending node (columns 18\u201325)"},
        OneFault{"no-break space in the piece's padding", Put(kL1, 16, "\xA0"), kL2,
                 "designator-piece",
                 "line 1, column 16: U+00A0 where a capital letter or a blank belongs in the "
                 "international designator (columns 10\u201317)"},
        OneFault{"comma in the drag term", Put(kL1, 57, ","), kL2, "digit",
                 "line 1, column 57: ',' where a digit belongs in the BSTAR drag term "
                 "(columns 54\u201361)"},
        OneFault{"revolution number with a blank inside", kL1, Put(kL2, 64, " 6 33"), "digit",
                 "line 2, column 66: ' ' where a digit belongs in the revolution number at "
                 "epoch (columns 64\u201368)"},
        OneFault{"star for the first derivative's sign", Put(kL1, 34, "*"), kL2, "sign",
                 "line 1, column 34: '*' where '+', '-' or a blank belongs in the first "
                 "derivative of mean motion (columns 34\u201343)"},
        OneFault{"digit for the second derivative's sign", Put(kL1, 45, "0"), kL2, "sign",
                 "line 1, column 45: '0' where '+', '-' or a blank belongs in the second "
                 "derivative of mean motion (columns 45\u201352)"},
        OneFault{"letter for the ephemeris type", Put(kL1, 63, "A"), kL2, "ephemeris-type",
                 "line 1, column 63: 'A' where a digit or a blank belongs in the ephemeris type "
                 "(column 63)"},
        OneFault{"day 0", Put(kL1, 21, "000"), kL2, "epoch-day",
                 "line 1, column 21: day 000 where a day of the year from 1 to 365 belongs in "
                 "the epoch (columns 19\u201332)"},
        OneFault{"day 366 of a common year", Put(kL1, 21, "366"), kL2, "epoch-day",
                 "line 1, column 21: day 366 where a day of the year from 1 to 365 belongs in "
                 "the epoch (columns 19\u201332)"},
        OneFault{"day 367 of a leap year", Put(kL1, 19, "20367"), kL2, "epoch-day",
                 "line 1, column 21: day 367 where a day of the year from 1 to 366 belongs in "
                 "the epoch (columns 19\u201332)"},
        OneFault{"eccentricity with its point written", kL1, Put(kL2, 27, ".262055"),
                 "eccentricity",
                 "line 2, column 27: '.' where a digit belongs in the eccentricity "
                 "(columns 27\u201333): seven digits, the decimal point before them implied"},
        OneFault{"eccentricity with a blank for a zero", kL1, Put(kL2, 27, " "), "eccentricity",
                 "line 2, column 27: ' ' where a digit belongs in the eccentricity "
                 "(columns 27\u201333): seven digits, the decimal point before them implied"},
        OneFault{"mean motion of zero", kL1, Put(kL2, 53, " 0.00000000"), "mean-motion",
                 "line 2, column 53: 0 where a number above zero belongs in the mean motion "
                 "(columns 53\u201363)"},
        OneFault{"ephemeris type of SGP4-XP", Put(kL1, 63, "4"), kL2, "ephemeris-type",
                 "line 1, column 63: '4' where a type that SGP4 reads belongs in the ephemeris "
                 "type (column 63): type 4 marks elements fitted for SGP4-XP, which SGP4 does "
                 "not propagate"},
        OneFault{"eccentricity near 1 in a low orbit", kL1, Put(kL2, 27, "9990000"), "sgp4",
                 "line 2, column 27: SGP4 cannot start from this set: the orbit's semi-latus "
                 "rectum is negative, it passes through the Earth (the eccentricity, columns "
                 "27\u201333)"},
        OneFault{"eccentricity near 1 far out", kL1,
                 Put(Put(kL2, 27, "9999999"), 53, " 0.37800000"), "sgp4",
                 "line 2, column 27: SGP4 cannot start from this set: the eccentricity with the "
                 "Sun's and the Moon's terms leaves the range 0 to 1 (the eccentricity, columns "
                 "27\u201333)"},
        OneFault{"mean motion of an orbit inside the Earth", kL1, Put(kL2, 53, "17.50000000"),
                 "sgp4",
                 "line 2, column 53: SGP4 cannot start from this set: the satellite is below the "
                 "Earth's surface at its epoch, its orbit has decayed (the mean motion, columns "
                 "53\u201363)"}),
    test_support::CaseName());

struct Passing {
  const char* what;
  std::string line1;
  std::string line2;
};

class StrictPass : public testing::TestWithParam<Passing> {};

// The listing and the quick pass are both asked, since a rule too strict in just one of them would
// otherwise go unseen.
TEST_P(StrictPass, FindsNothing) {
  const Passing& c = GetParam();
  EXPECT_TRUE(FindingsOf(c.line1, c.line2).empty());
  EXPECT_TRUE(tle::PassesStrictRules(Line(c.line1), Line(c.line2)));
}

INSTANTIATE_TEST_SUITE_P(
    RealSets, StrictPass,
    testing::Values(
        Passing{"AO-91", kL1, kL2},
        // An analyst's object: no international designator, no ephemeris type.
        Passing{"no international designator",
                "1 11801U          80230.29629788  .01431103  00000-0  14311-1      13",
                "2 11801  46.7916 230.4354 7318036  47.4722  10.4117  2.28537848    13"},
        Passing{"Alpha-5 catalog number", Put(kL1, 3, "T0001"), Put(kL2, 3, "T0001")},
        Passing{"Alpha-5 from A", Put(kL1, 3, "A0000"), Put(kL2, 3, "A0000")},
        Passing{"leading blanks in angles, mean motion and counts",
                "1 25954U 99060A   04039.68057285 -.00000108  00000-0  00000-0 0  6847",
                "2 25954   0.0004 243.8136 0001765  15.5294  22.7134  1.00271289 15615"},
        Passing{"signs plus and minus, three-letter piece",
                "1 29141U 85108AAA 06170.26783845 +.99999999 -00000-0 +13519-0 0   718",
                "2 29141  82.4288 273.4882 0015848 277.2124  83.9133 15.93343074  6828"},
        Passing{"classified, day 366 of a leap year", Put(Put(kL1, 8, "C"), 19, "20366"), kL2},
        Passing{"secret, last day of a common year", Put(Put(kL1, 8, "S"), 21, "365"), kL2},
        // The verdict's columns are not the strict check's: a plus exponent, a wrong point and a
        // wrong checksum leave it with nothing to say.
        Passing{"only the verdict's faults", Put(Put(kL1, 60, "+"), 69, "0"), Put(kL2, 12, ",")}),
    test_support::CaseName());

// The template's no-break spaces, which the verdict takes for blanks, are flagged where they
// stand: in separators, in the piece's padding and before the revolution number.
TEST(StrictCheck, TemplateNoBreakSpacesAreFlagged) {
  // The template is passed as it stands, without the Line helper, because it already has the type
  // the check takes.
  std::vector<tle::StrictFinding> findings;
  tle::ListStrictFindings(tle::kTemplateLine1, tle::kTemplateLine2, findings);
  std::string listed;
  for (const tle::StrictFinding& finding : findings) {
    // Every finding must be about a no-break space, so another fault in the template could not
    // hide among the expected ones.
    EXPECT_EQ(finding.found, 0xA0);
    listed += std::to_string(finding.line) + ":" + std::to_string(finding.column) + " " +
              std::string(tle::StrictRuleId(finding.rule)) + "\n";
  }
  EXPECT_EQ(listed,
            "1:16 designator-piece\n1:17 designator-piece\n1:33 separator\n1:44 separator\n"
            "1:53 separator\n1:64 separator\n2:8 separator\n2:34 separator\n2:64 digit\n");
}

// A line cut short: its missing columns are the verdict's to report, not the strict check's.
TEST(StrictCheck, ShortLineIsJudgedOnTheColumnsItHolds) {
  // With 40 columns the mean motion is gone entirely, and neither its digits nor its value may be
  // called wrong.
  EXPECT_TRUE(FindingsOf(kL1, kL2.substr(0, 40)).empty());
  // The 'x' is written before the cut and lies within the 30 columns kept. It must be the only
  // finding: the eccentricity's last three digits are missing, and so is all that follows them.
  const std::vector<tle::StrictFinding> findings = FindingsOf(kL1, Put(kL2, 27, "x").substr(0, 30));
  ASSERT_EQ(findings.size(), 1U);
  EXPECT_EQ(findings[0].column, 27);
}

// Findings of both kinds in one set come in line and column order; a number judged as a whole
// stands at its first column, and one with a wrong character in it is not judged.
TEST(StrictCheck, ListsInColumnOrder) {
  // Day 400 consists of digits, so it is judged as a whole and stands at column 21, where the day
  // begins.
  const std::string line1 = Put(Put(kL1, 8, "X"), 21, "400");
  const std::string line2 = Put(Put(kL2, 3, "43018"), 53, " 0.00O00000");
  std::string listed;
  for (const tle::StrictFinding& finding : FindingsOf(line1, line2)) {
    listed += std::to_string(finding.line) + ":" + std::to_string(finding.column) + " " +
              std::string(tle::StrictRuleId(finding.rule)) + "\n";
  }
  // The character findings and those on whole values are mixed here, so listing one kind after the
  // other would fail.
  EXPECT_EQ(listed, "1:8 classification\n1:21 epoch-day\n2:3 catalog-mismatch\n2:58 digit\n");
}

// SGP4 is run only on elements that are all well formed: an orbit it cannot start from, with a
// letter in its mean motion, has the letter's finding alone; one with a faulty separator or
// catalog number, which SGP4 does not read, has both.
TEST(StrictCheck, Sgp4JudgesOnlyWellFormedElements) {
  const std::string lowAndNearlyParabolic = Put(kL2, 27, "9990000");
  std::string listed;
  for (const auto& [line1, line2] : {std::pair{kL1, Put(lowAndNearlyParabolic, 56, "O")},
                                     std::pair{Put(kL1, 33, "\t"), lowAndNearlyParabolic},
                                     std::pair{Put(kL1, 63, "4"), lowAndNearlyParabolic}}) {
    for (const tle::StrictFinding& finding : FindingsOf(line1, line2)) {
      listed += std::to_string(finding.line) + ":" + std::to_string(finding.column) + " " +
                std::string(tle::StrictRuleId(finding.rule)) + "\n";
    }
    listed += "-\n";
  }
  EXPECT_EQ(listed, "2:56 digit\n-\n1:33 separator\n2:27 sgp4\n-\n1:63 ephemeris-type\n-\n");
}

// Every field of each finding, one finding a line.
std::string Described(const std::vector<tle::StrictFinding>& findings) {
  std::string described;
  for (const tle::StrictFinding& f : findings) {
    for (const int field : {static_cast<int>(f.rule), f.line, f.column, f.lastColumn,
                            static_cast<int>(f.found), f.value, f.expected}) {
      described += std::to_string(field) + " ";
    }
    described += "\n";
  }
  return described;
}

// The quick pass lets a set through exactly when the listing finds nothing, and the findings
// made after it are the listing's, whatever byte stands in whatever column of either line of a
// set with a designator and leading blanks, of one without a designator, or of one a digit
// away from a mean motion of zero. Every rule is broken somewhere among them, so a quick pass
// too lenient on any rule is caught.
TEST(StrictCheck, QuickPassAgreesWithTheListing) {
  const unsigned char kBytes[] = {' ', '0', '5', 'A', 'I', 'O', 'U',  'Z',  'a',  '+',  '-', '.',
                                  ',', ':', '@', '/', 'C', 'S', '\t', 0x80, 0xA0, 0xB7, 0xFF};
  const tle::LineBuffer bases[][2] = {
      {Line(kL1), Line(Put(kL2, 9, "  7.6961"))},
      {Line("1 11801U          80230.29629788  .01431103  00000-0  14311-1      13"),
       Line("2 11801  46.7916 230.4354 7318036  47.4722  10.4117  2.28537848    13")},
      {Line(kL1), Line(Put(kL2, 53, " 1.00000000"))}};
  std::vector<tle::StrictFinding> findings;
  std::vector<tle::StrictFinding> afterThePass;
  std::array<bool, tle::kStrictRuleCount> broken{};
  for (const auto& base : bases) {
    for (int lineNumber = 1; lineNumber <= 2; ++lineNumber) {
      for (int index = 0; index < tle::kTleLineLength; ++index) {
        for (const unsigned char byte : kBytes) {
          tle::LineBuffer lines[2] = {base[0], base[1]};
          lines[lineNumber - 1][static_cast<std::size_t>(index)] = byte;
          tle::ListStrictFindings(lines[0], lines[1], findings);
          EXPECT_EQ(tle::PassesStrictRules(lines[0], lines[1]), findings.empty())
              << "line " << lineNumber << ", column " << index + 1 << ", byte " << int{byte};
          tle::FindStrictFindings(lines[0], lines[1], afterThePass);
          EXPECT_EQ(Described(afterThePass), Described(findings))
              << "line " << lineNumber << ", column " << index + 1 << ", byte " << int{byte};
          for (const tle::StrictFinding& finding : findings) {
            broken[static_cast<std::size_t>(finding.rule)] = true;
          }
        }
      }
    }
  }
  for (int rule = 0; rule < tle::kStrictRuleCount; ++rule) {
    EXPECT_TRUE(broken[static_cast<std::size_t>(rule)])
        << tle::StrictRuleId(static_cast<tle::StrictRule>(rule));
  }
}

// The strict check counts the days of the year that the epoch decodes: day 366 is a finding
// exactly where the decoded date is no day of that year.
TEST(EpochDay, AgreesWithTheDecodedYearForEveryTwoDigitYear) {
  std::vector<tle::StrictFinding> findings;
  for (int year = 0; year < 100; ++year) {
    std::array<char, 8> digits{};
    static_cast<void>(std::snprintf(digits.data(), digits.size(), "%02d366", year));
    const tle::LineBuffer line1 = Line(Put(kL1, 19, digits.data()));
    tle::TleEpoch epoch;
    tle::DecodeEpoch(line1, epoch);
    tle::ListStrictFindings(line1, Line(kL2), findings);
    const bool dayFlagged =
        !findings.empty() && findings.front().rule == tle::StrictRule::kEpochDay;
    EXPECT_EQ(dayFlagged, epoch.month == 13) << "year " << digits.data();
  }
}

}  // namespace
