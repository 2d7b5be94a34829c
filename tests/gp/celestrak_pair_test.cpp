// CelesTrak's own files of one day: its XML, JSON and CSV, converted, give its TLE file of the
// same day byte for byte, names and line ends aside.

#include <gtest/gtest.h>

#include <algorithm>  // std::erase
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>  // std::string_view
#include <vector>       // std::vector

#include "gp/csv_reader.h"
#include "gp/json_reader.h"
#include "gp/record_check.h"
#include "gp/tle_conversion.h"
#include "gp/xml_reader.h"
#include "gp_test_support.h"
#include "stream_support.h"
#include "tests/support/case_name.h"

namespace {

using test_support::PrintTo;  // NOLINT(misc-unused-using-decls): GoogleTest's printer uses it

std::string FileText(const std::string& name) {
  std::ifstream file(std::string(QUORVEL_GP_TEST_DATA) + "/" + name, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

std::vector<gp::Record> XmlRecords(const std::string& text) {
  const auto read = gp_test::ReadStream(gp::ReadXml, text);
  EXPECT_FALSE(read.failure) << read.failure->words;
  return read.records;
}

std::vector<gp::Record> JsonRecords(const std::string& text) {
  const auto read = gp_test::ReadStream(gp::ReadJson, text);
  EXPECT_FALSE(read.failure) << read.failure->words;
  return read.records;
}

// CelesTrak ends its CSV rows with CR LF; the reader takes a line without its line end.
std::vector<gp::Record> CsvRecords(const std::string& text) {
  std::string lines = text;
  std::erase(lines, '\r');
  return gp_test::ReadAll<gp::CsvReader>(lines);
}

struct PairCase {
  std::string_view what;
  const char* data;
  std::vector<gp::Record> (*read)(const std::string& text);
  gp::RecordForm form;
  const char* tle;
  std::size_t records;
  std::size_t sets;  // the others are numbered from 100000 on and have no set in the TLE file
};

class CelesTrakPair : public testing::TestWithParam<PairCase> {};

TEST_P(CelesTrakPair, GivesTheTleFileOfTheSameDay) {
  const PairCase& pair = GetParam();
  const std::vector<gp::Record> records = pair.read(FileText(pair.data));
  ASSERT_EQ(records.size(), pair.records);
  const std::vector<gp_test::TleSet> sets =
      gp_test::ValidSets(std::string(QUORVEL_GP_TEST_DATA) + "/" + pair.tle);
  ASSERT_EQ(sets.size(), pair.sets);
  std::size_t next = 0;
  std::size_t alpha5 = 0;
  for (const gp::Record& record : records) {
    EXPECT_TRUE(gp::CheckRecord(record, pair.form, false).empty());
    const auto tle = gp::RecordToTle(record);
    ASSERT_FALSE(tle.Failed()) << gp::FaultWords(tle.Reason());
    if (std::stoi(record[gp::Keyword::kNoradCatId].text) >= 100000) {
      EXPECT_EQ(tle.Result().line1[2], 'A');
      ++alpha5;
      continue;
    }
    ASSERT_LT(next, sets.size());
    const gp_test::TleSet& set = sets[next++];
    // CelesTrak pads its name lines to 24 characters.
    EXPECT_EQ(tle.Result().name + std::string(24 - tle.Result().name.size(), ' '), set.name);
    EXPECT_EQ(tle.Result().line1, set.line1);
    EXPECT_EQ(tle.Result().line2, set.line2);
  }
  EXPECT_EQ(next, sets.size());
  EXPECT_EQ(alpha5, pair.records - pair.sets);
}

// The Globalstar group's XML gives more digits than the sets' columns hold (ECCENTRICITY
// .00012521 for 0001252); the stations group's JSON writes its numbers as JavaScript does
// (9.0482e-5, 0.053806), its CSV as the TLE's fields (.90482E-4, .53806E-1).
INSTANTIATE_TEST_SUITE_P(
    Files, CelesTrakPair,
    testing::Values(PairCase{"Globalstar XML of 2026-09-08", "globalstar-2026-09-08.xml",
                             XmlRecords, gp::RecordForm::kMessage, "globalstar-2026-09-08.tle", 36,
                             28},
                    PairCase{"stations JSON of 2024-05-09", "stations-2024-05-09.json", JsonRecords,
                             gp::RecordForm::kTable, "stations-2024-05-09.tle", 6, 6},
                    PairCase{"stations CSV of 2024-05-09", "stations-2024-05-09.csv", CsvRecords,
                             gp::RecordForm::kTable, "stations-2024-05-09.tle", 6, 6}),
    test_support::CaseName());

// Space-Track's JSON of two records, numbers as strings and its own keys beside the message's:
// sound, and converted they give Space-Track's own sets of them.
TEST(SpaceTrackPair, JsonGivesItsOwnSets) {
  const std::string json = FileText("spacetrack-gp.json");
  const auto read = gp_test::ReadStream(gp::ReadJson, json);
  ASSERT_FALSE(read.failure) << read.failure->words;
  ASSERT_EQ(read.records.size(), 2u);
  const std::vector<gp_test::TleSet> sets =
      gp_test::ValidSets(std::string(QUORVEL_GP_TEST_DATA) + "/spacetrack-gp.tle");
  ASSERT_EQ(sets.size(), 2u);
  for (std::size_t k = 0; k < sets.size(); ++k) {
    const gp::Record& record = read.records[k];
    EXPECT_TRUE(gp::CheckRecord(record, gp::RecordForm::kTable, false).empty());
    const gp::Faults strict = gp::CheckRecord(record, gp::RecordForm::kTable, true);
    ASSERT_FALSE(strict.empty());
    EXPECT_EQ(gp::FaultWords(strict.front()),
              "SEMIMAJOR_AXIS is a key of Space-Track's, no keyword of the message");
    const auto tle = gp::RecordToTle(record);
    ASSERT_FALSE(tle.Failed()) << gp::FaultWords(tle.Reason());
    EXPECT_EQ(tle.Result().line1, gp_test::AsFromRecord(sets[k].line1));
    EXPECT_EQ(tle.Result().line2, sets[k].line2);
    // Its set's line 0 ("0 VANGUARD 1") names the object as its JSON does.
    const auto fromSet = gp::RecordFromTle(sets[k].name, sets[k].line1, sets[k].line2);
    ASSERT_FALSE(fromSet.Failed());
    EXPECT_EQ(fromSet.Result()[gp::Keyword::kObjectName].text,
              record[gp::Keyword::kObjectName].text);
  }
}

}  // namespace
