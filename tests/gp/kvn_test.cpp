#include <gtest/gtest.h>

#include <string>

#include "gp/kvn_reader.h"
#include "gp/kvn_writer.h"
#include "gp/record_check.h"
#include "gp/tle_conversion.h"
#include "gp_test_support.h"

namespace {

using gp::Keyword;

// The ISS as CelesTrak's KVN gives it: keywords in a column, empty CREATION_DATE and
// ORIGINATOR, SGP/SGP4 for the theory, lines ending in CR LF.
constexpr std::string_view kCelesTrakKvn =
    "CCSDS_OMM_VERS = 2.0\r\n"
    "CREATION_DATE  = \r\n"
    "ORIGINATOR     = \r\n"
    "\r\n"
    "OBJECT_NAME    = ISS (ZARYA)\r\n"
    "OBJECT_ID      = 1998-067A\r\n"
    "CENTER_NAME    = EARTH\r\n"
    "REF_FRAME      = TEME\r\n"
    "TIME_SYSTEM    = UTC\r\n"
    "MEAN_ELEMENT_THEORY = SGP/SGP4\r\n"
    "\r\n"
    "EPOCH          = 2026-06-17T04:32:52.099296\r\n"
    "MEAN_MOTION    = 15.49273435\r\n"
    "ECCENTRICITY   = .0004737\r\n"
    "INCLINATION    = 51.6332\r\n"
    "RA_OF_ASC_NODE = 300.0813\r\n"
    "ARG_OF_PERICENTER = 195.1146\r\n"
    "MEAN_ANOMALY   = 164.9702\r\n"
    "\r\n"
    "EPHEMERIS_TYPE = 0\r\n"
    "CLASSIFICATION_TYPE = U\r\n"
    "NORAD_CAT_ID   = 25544\r\n"
    "ELEMENT_SET_NO = 999\r\n"
    "REV_AT_EPOCH   = 57175\r\n"
    "BSTAR          = .17172E-3\r\n"
    "MEAN_MOTION_DOT = .9113E-4\r\n"
    "MEAN_MOTION_DDOT = 0\r\n"
    "\r\n";

TEST(Kvn, SplitsALineIntoKeywordValueAndUnit) {
  struct Case {
    const char* line;
    const char* keyword;
    const char* value;
    const char* unit;
    const char* written;
    long long column;
  };
  const Case cases[] = {
      {"MEAN_MOTION    = 15.49 [rev/day]\r", "MEAN_MOTION", "15.49", "rev/day", "15.49 [rev/day]",
       1},
      {"  \tEPOCH=2026-09-08T12:00:00  ", "EPOCH", "2026-09-08T12:00:00", "", "2026-09-08T12:00:00",
       4},
      {"OBJECT_NAME = A [B] [ C ]", "OBJECT_NAME", "A [B]", "C", "A [B] [ C ]", 1},
      {"GM = [km**3/s**2]", "GM", "", "km**3/s**2", "[km**3/s**2]", 1},
      {"ORIGINATOR =", "ORIGINATOR", "", "", "", 1},
      {" = 5", "", "5", "", "5", 2},
      {"A = b = c", "A", "b = c", "", "b = c", 1},
  };
  for (const Case& c : cases) {
    gp::KeywordLine parts;
    ASSERT_TRUE(gp::SplitKeywordLine(c.line, parts)) << c.line;
    EXPECT_EQ(parts.keyword, c.keyword) << c.line;
    EXPECT_EQ(parts.value, c.value) << c.line;
    EXPECT_EQ(parts.unit, c.unit) << c.line;
    EXPECT_EQ(parts.written, c.written) << c.line;
    EXPECT_EQ(parts.column, c.column) << c.line;
  }
  gp::KeywordLine parts;
  EXPECT_FALSE(gp::SplitKeywordLine("COMMENT no equals sign here", parts));
}

TEST(Kvn, ReadsCelesTraksFormToItsSet) {
  const auto records = gp_test::ReadAll<gp::KvnReader>(kCelesTrakKvn);
  ASSERT_EQ(records.size(), 1u);
  EXPECT_TRUE(gp::CheckRecord(records[0], gp::RecordForm::kMessage, false).empty());
  const auto tle = gp::RecordToTle(records[0]);
  ASSERT_FALSE(tle.Failed());
  EXPECT_EQ(tle.Result().line1, gp_test::kIssLine1);
  EXPECT_EQ(tle.Result().line2, gp_test::kIssLine2);
  // What CelesTrak does and the standard does not allow, named under --strict only.
  std::vector<std::string> strict;
  for (const gp::Fault& fault : gp::CheckRecord(records[0], gp::RecordForm::kMessage, true)) {
    strict.push_back(gp::PlaceWords(fault.place) + ": " + gp::FaultWords(fault));
  }
  const std::vector<std::string> expected{
      "line 2, column 1: CREATION_DATE empty",
      "line 3, column 1: ORIGINATOR empty",
      "line 10, column 1: MEAN_ELEMENT_THEORY \"SGP/SGP4\" for \"SGP4\"",
      "line 14, column 1: ECCENTRICITY .0004737 has no digit before its decimal point",
      "line 25, column 1: BSTAR .17172E-3 has no digit before its decimal point",
      "line 26, column 1: MEAN_MOTION_DOT .9113E-4 has no digit before its decimal point",
  };
  EXPECT_EQ(strict, expected);
}

TEST(Kvn, KeepsUnitsCommentsAndUserParametersAcrossAWrite) {
  constexpr std::string_view kText =
      "CCSDS_OMM_VERS = 3.0\n"
      "COMMENT made by hand\n"
      "CREATION_DATE = 2007-065T16:00:00\n"
      "ORIGINATOR = NOAA/USA\n"
      "OBJECT_NAME = GOES 9 [PRIMARY]\n"
      "OBJECT_ID = 1995-025A\n"
      "CENTER_NAME = EARTH\n"
      "REF_FRAME = TEME\n"
      "TIME_SYSTEM = UTC\n"
      "MEAN_ELEMENT_THEORY = SGP4\n"
      "COMMENT the elements\n"
      "EPOCH = 2007-064T10:34:41.4264\n"
      "MEAN_MOTION = 1.00273272 [rev/day]\n"
      "ECCENTRICITY = 0.0005013\n"
      "INCLINATION = 3.0539 [deg]\n"
      "RA_OF_ASC_NODE = 81.7939 [deg]\n"
      "ARG_OF_PERICENTER = 249.2363 [deg]\n"
      "MEAN_ANOMALY = 150.1602 [deg]\n"
      "GM = 398600.8 [km**3/s**2]\n"
      "EPHEMERIS_TYPE = 0\n"
      "CLASSIFICATION_TYPE = U\n"
      "NORAD_CAT_ID = 23581\n"
      "ELEMENT_SET_NO = 0925\n"
      "REV_AT_EPOCH = 4316\n"
      "BSTAR = 0.0001 [1/ER]\n"
      "MEAN_MOTION_DOT = -0.00000113 [rev/day**2]\n"
      "MEAN_MOTION_DDOT = 0.0 [rev/day**3]\n"
      "USER_DEFINED_EARTH_MODEL = WGS-84\n";
  const auto records = gp_test::ReadAll<gp::KvnReader>(kText);
  ASSERT_EQ(records.size(), 1u);
  EXPECT_TRUE(gp::CheckRecord(records[0], gp::RecordForm::kMessage, false).empty());
  EXPECT_EQ(records[0][Keyword::kObjectName].text, "GOES 9 [PRIMARY]");
  std::string written;
  gp::WriteKvn(records[0], {"2027-01-02T00:00:00"}, written);
  const auto again = gp_test::ReadAll<gp::KvnReader>(written);
  ASSERT_EQ(again.size(), 1u);
  for (std::size_t k = 0; k < gp::kKeywordCount; ++k) {
    EXPECT_EQ(again[0].values[k].text, records[0].values[k].text) << gp::kKeywords[k].name;
    EXPECT_EQ(again[0].values[k].unit, records[0].values[k].unit) << gp::kKeywords[k].name;
  }
  ASSERT_EQ(again[0].comments.size(), 2u);
  EXPECT_EQ(again[0].comments[1].text, "the elements");
  EXPECT_EQ(again[0].comments[1].block, gp::Block::kMeanElements);
  ASSERT_EQ(again[0].userParameters.size(), 1u);
  EXPECT_EQ(again[0].userParameters[0].name, "EARTH_MODEL");
  EXPECT_EQ(again[0].userParameters[0].text, "WGS-84");
}

TEST(Kvn, WritesEveryMandatoryKeywordForASet) {
  const auto record = gp::RecordFromTle("ISS (ZARYA)", gp_test::kIssLine1, gp_test::kIssLine2);
  std::string written;
  gp::WriteKvn(record.Result(), {"2027-01-02T14:45:01"}, written);
  EXPECT_EQ(written,
            "CCSDS_OMM_VERS = 2.0\n"
            "CREATION_DATE  = 2027-01-02T14:45:01\n"
            "ORIGINATOR     = QUORVEL\n"
            "\n"
            "OBJECT_NAME    = ISS (ZARYA)\n"
            "OBJECT_ID      = 1998-067A\n"
            "CENTER_NAME    = EARTH\n"
            "REF_FRAME      = TEME\n"
            "TIME_SYSTEM    = UTC\n"
            "MEAN_ELEMENT_THEORY = SGP4\n"
            "\n"
            "EPOCH          = 2026-06-17T04:32:52.099296\n"
            "MEAN_MOTION    = 15.49273435\n"
            "ECCENTRICITY   = .0004737\n"
            "INCLINATION    = 51.6332\n"
            "RA_OF_ASC_NODE = 300.0813\n"
            "ARG_OF_PERICENTER = 195.1146\n"
            "MEAN_ANOMALY   = 164.9702\n"
            "\n"
            "EPHEMERIS_TYPE = 0\n"
            "CLASSIFICATION_TYPE = U\n"
            "NORAD_CAT_ID   = 25544\n"
            "ELEMENT_SET_NO = 999\n"
            "REV_AT_EPOCH   = 57175\n"
            "BSTAR          = .17172E-3\n"
            "MEAN_MOTION_DOT = .9113E-4\n"
            "MEAN_MOTION_DDOT = 0\n"
            "\n");
  const auto again = gp_test::ReadAll<gp::KvnReader>(written);
  ASSERT_EQ(again.size(), 1u);
  EXPECT_TRUE(gp::CheckRecord(again[0], gp::RecordForm::kMessage, false).empty());
}

TEST(Kvn, SplitsMessagesAtEachVersionLine) {
  std::string two(kCelesTrakKvn);
  two += kCelesTrakKvn;
  const auto records = gp_test::ReadAll<gp::KvnReader>(two);
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[1].place.line, 29);
  EXPECT_EQ(records[1][Keyword::kEpoch].place.line, 40);
}

}  // namespace
