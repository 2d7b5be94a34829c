#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gp/kvn_reader.h"
#include "gp/record_check.h"
#include "gp_test_support.h"

namespace {

// A sound message, one keyword a line; each case below changes one line of it.
const std::vector<std::string> kSoundLines{
    "CCSDS_OMM_VERS = 2.0",                 // 1
    "CREATION_DATE = 2026-06-17T06:00:00",  // 2
    "ORIGINATOR = 18 SDS",                  // 3
    "OBJECT_NAME = ISS (ZARYA)",            // 4
    "OBJECT_ID = 1998-067A",                // 5
    "CENTER_NAME = EARTH",                  // 6
    "REF_FRAME = TEME",                     // 7
    "TIME_SYSTEM = UTC",                    // 8
    "MEAN_ELEMENT_THEORY = SGP4",           // 9
    "EPOCH = 2026-06-17T04:32:52.099296",   // 10
    "MEAN_MOTION = 15.49273435",            // 11
    "ECCENTRICITY = 0.0004737",             // 12
    "INCLINATION = 51.6332",                // 13
    "RA_OF_ASC_NODE = 300.0813",            // 14
    "ARG_OF_PERICENTER = 195.1146",         // 15
    "MEAN_ANOMALY = 164.9702",              // 16
    "NORAD_CAT_ID = 25544",                 // 17
    "BSTAR = 0.00017172",                   // 18
    "MEAN_MOTION_DOT = 0.00009113",         // 19
    "MEAN_MOTION_DDOT = 0",                 // 20
    "COMMENT what the cases add",           // 21
};

struct BrokenCase {
  const char* name;
  int line;           // the line replaced, from 1
  std::string text;   // its new text; empty: the line left out
  std::string fault;  // the one fault found, with its place; empty: none
};

std::vector<std::string> FaultsOf(const std::string& text, bool strict = false) {
  const auto records = gp_test::ReadAll<gp::KvnReader>(text);
  std::vector<std::string> words;
  for (const gp::Record& record : records) {
    for (const gp::Fault& fault : gp::CheckRecord(record, gp::RecordForm::kMessage, strict)) {
      words.push_back(gp::PlaceWords(fault.place) + ": " + gp::FaultWords(fault));
    }
  }
  return words;
}

TEST(Check, NamesTheOneFaultOfEachBrokenRecord) {
  const BrokenCase cases[] = {
      {"sound", 1, "CCSDS_OMM_VERS = 2.0", ""},
      {"a mandatory keyword missing", 5, "", "line 1: OBJECT_ID missing"},
      {"a mandatory keyword empty", 4, "OBJECT_NAME =", "line 4, column 1: OBJECT_NAME empty"},
      {"a keyword twice", 21, "ECCENTRICITY = 0.1", "line 21, column 1: ECCENTRICITY given twice"},
      {"a keyword out of its block", 21, "REF_FRAME_EPOCH = 2000-01-01T12:00:00",
       "line 21, column 1: REF_FRAME_EPOCH out of its block (metadata), found in the TLE "
       "parameters"},
      {"an unknown keyword", 21, "INCLINATON = 51.6332",
       "line 21, column 1: unknown keyword INCLINATON"},
      {"a line with no keyword", 21, "  51.6332",
       "line 21, column 3: expected KEYWORD = value, found \"51.6332\""},
      {"a long line with no keyword", 21, std::string(58, 'x') + "\u00e9\u00e9",
       "line 21, column 1: expected KEYWORD = value, found \"" + std::string(58, 'x') +
           "\u00e9...\""},
      {"a unit other than the standard's", 13, "INCLINATION = 51.6332 [rad]",
       "line 13, column 1: unit [rad] for INCLINATION, expected [deg]"},
      {"a number that does not parse", 12, "ECCENTRICITY = 0.0004737a",
       "line 12, column 1: ECCENTRICITY \"0.0004737a\" is not a number"},
      {"an integer that does not parse", 17, "NORAD_CAT_ID = 25544.0",
       "line 17, column 1: NORAD_CAT_ID \"25544.0\" is not a whole number"},
      {"a date that does not exist", 10, "EPOCH = 2026-02-30T00:00:00",
       "line 10, column 1: EPOCH \"2026-02-30T00:00:00\" is not a date and time of the form "
       "YYYY-MM-DDThh:mm:ss or YYYY-DDDThh:mm:ss"},
      {"an eccentricity of 1.5", 12, "ECCENTRICITY = 1.5",
       "line 12, column 1: ECCENTRICITY 1.5 outside [0, 1)"},
      {"an eccentricity of 1", 12, "ECCENTRICITY = 1",
       "line 12, column 1: ECCENTRICITY 1 outside [0, 1)"},
      {"an inclination above 180", 13, "INCLINATION = 180.5",
       "line 13, column 1: INCLINATION 180.5 outside [0, 180]"},
      {"a node of 360", 14, "RA_OF_ASC_NODE = 360",
       "line 14, column 1: RA_OF_ASC_NODE 360 outside [0, 360)"},
      {"a negative anomaly", 16, "MEAN_ANOMALY = -1",
       "line 16, column 1: MEAN_ANOMALY -1 outside [0, 360)"},
      {"a mean motion of zero", 11, "MEAN_MOTION = 0",
       "line 11, column 1: MEAN_MOTION 0 not above 0"},
      {"a frame other than TEME", 7, "REF_FRAME = GCRF",
       "line 7, column 1: REF_FRAME \"GCRF\", expected TEME for SGP4 elements"},
      {"a centre other than the Earth", 6, "CENTER_NAME = MOON",
       "line 6, column 1: CENTER_NAME \"MOON\", expected EARTH for SGP4 elements"},
      {"a time system other than UTC", 8, "TIME_SYSTEM = TAI",
       "line 8, column 1: TIME_SYSTEM \"TAI\", expected UTC for SGP4 elements"},
      {"an unknown theory", 9, "MEAN_ELEMENT_THEORY = SGP5",
       "line 9, column 1: MEAN_ELEMENT_THEORY \"SGP5\" is no theory of mean elements we know"},
      {"an OBJECT_ID of the set's form", 5, "OBJECT_ID = 98067A",
       "line 5, column 1: OBJECT_ID \"98067A\" not in the form YYYY-NNNP{PP} (launch year, "
       "launch number, piece) or UNKNOWN"},
      {"a drag term missing", 18, "", "line 1: BSTAR or BTERM missing"},
      {"both mean motion and axis missing", 11, "",
       "line 1: MEAN_MOTION or SEMI_MAJOR_AXIS missing"},
  };
  for (const BrokenCase& c : cases) {
    std::vector<std::string> lines = kSoundLines;
    lines[static_cast<std::size_t>(c.line - 1)] = c.text;
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    const std::vector<std::string> expected =
        c.fault.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.fault};
    EXPECT_EQ(FaultsOf(text), expected) << c.name;
  }
}

TEST(Check, AsksNoHeaderOfJsonOrCsvRecords) {
  gp::Record record = gp_test::ReadAll<gp::KvnReader>([] {
    std::string text;
    for (std::size_t k = 9; k < kSoundLines.size(); ++k) text += kSoundLines[k] + "\n";
    return text;
  }())[0];
  record.Set(gp::Keyword::kObjectName, "ISS (ZARYA)");
  record.Set(gp::Keyword::kObjectId, "1998-067A");
  EXPECT_TRUE(gp::CheckRecord(record, gp::RecordForm::kTable, true).empty());
  EXPECT_EQ(gp::CheckRecord(record, gp::RecordForm::kMessage, false).size(), 7u);
}

}  // namespace
