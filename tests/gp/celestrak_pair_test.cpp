// CelesTrak's own files of one day: its XML, converted, gives its TLE file byte for byte.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "gp/json_reader.h"
#include "gp/record_check.h"
#include "gp/tle_conversion.h"
#include "gp/xml_reader.h"
#include "gp_test_support.h"
#include "stream_support.h"

namespace {

std::string FileText(const std::string& name) {
  std::ifstream file(std::string(QUORVEL_GP_TEST_DATA) + "/" + name, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

TEST(CelesTrakPair, XmlGivesTheTleFileOfTheSameDay) {
  const std::string xml = FileText("globalstar-2026-09-08.xml");
  const auto read = gp_test::ReadStream(gp::ReadXml, xml);
  ASSERT_FALSE(read.failure) << read.failure->words;
  ASSERT_EQ(read.records.size(), 36u);
  const std::vector<gp_test::TleSet> sets =
      gp_test::ValidSets(std::string(QUORVEL_GP_TEST_DATA) + "/globalstar-2026-09-08.tle");
  ASSERT_EQ(sets.size(), 28u);
  std::size_t next = 0;
  int alpha5 = 0;
  for (const gp::Record& record : read.records) {
    EXPECT_TRUE(gp::CheckRecord(record, gp::RecordForm::kMessage, false).empty());
    const auto tle = gp::RecordToTle(record);
    ASSERT_FALSE(tle.Failed()) << gp::FaultWords(tle.Reason());
    // The objects numbered from 100000 on have no set in CelesTrak's file; theirs are Alpha-5.
    if (std::stoi(record[gp::Keyword::kNoradCatId].text) >= 100000) {
      EXPECT_EQ(tle.Result().line1[2], 'A');
      ++alpha5;
      continue;
    }
    ASSERT_LT(next, sets.size());
    const gp_test::TleSet& set = sets[next++];
    EXPECT_EQ(tle.Result().name + std::string(24 - tle.Result().name.size(), ' '), set.name);
    EXPECT_EQ(tle.Result().line1, set.line1);
    EXPECT_EQ(tle.Result().line2, set.line2);
  }
  EXPECT_EQ(next, sets.size());
  EXPECT_EQ(alpha5, 8);
}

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
  }
}

}  // namespace
