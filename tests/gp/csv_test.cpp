#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "gp/csv_reader.h"
#include "gp/csv_writer.h"
#include "gp/record_check.h"
#include "gp/tle_conversion.h"
#include "gp_test_support.h"

namespace {

using gp::Keyword;

// Two rows of CelesTrak's CSV of 2024-05-09, the columns in another order than its own.
constexpr std::string_view kCsv =
    "NORAD_CAT_ID,OBJECT_NAME,OBJECT_ID,EPOCH,MEAN_MOTION,ECCENTRICITY,INCLINATION,RA_OF_ASC_NODE,"
    "ARG_OF_PERICENTER,MEAN_ANOMALY,EPHEMERIS_TYPE,CLASSIFICATION_TYPE,ELEMENT_SET_NO,"
    "REV_AT_EPOCH,BSTAR,MEAN_MOTION_DOT,MEAN_MOTION_DDOT\r\n"
    "25544,ISS (ZARYA),1998-067A,2024-05-09T08:48:19.938816,15.51043222,.0003466,51.6381,"
    "147.8590,150.4670,338.5502,0,U,999,45252,.27777E-3,.16024E-3,0\r\n"
    "48274,\"CSS, \"\"TIANHE\"\"\",2021-035A,2024-05-09T00:08:21.259968,15.63450567,.0003879,"
    "41.4681,322.4705,310.0852,49.9647,0,U,999,17296,.47178E-3,.44782E-3,0\r\n";

TEST(Csv, SplitsFieldsAndTakesTheirQuotesAway) {
  struct Case {
    const char* line;
    std::vector<std::string> fields;
    bool closed;
  };
  const Case cases[] = {
      {"", {""}, true},
      {"a", {"a"}, true},
      {"a,", {"a", ""}, true},
      {",a", {"", "a"}, true},
      {"a,b,c\r", {"a", "b", "c"}, true},
      {"\"a, b\",c", {"a, b", "c"}, true},
      {"x,\"say \"\"hi\"\"\",y", {"x", "say \"hi\"", "y"}, true},
      {"\"\",\"\"\"\"", {"", "\""}, true},
      {"ab\"c,d\"e,f", {"abc,de", "f"}, true},  // a quoted part inside a field
      {"\"a\",\"b\",\"c\"", {"a", "b", "c"}, true},
      {"a,\"open, b", {"a", "open, b"}, false},
  };
  std::vector<std::string_view> fields;
  std::string unquoted;
  for (const Case& c : cases) {
    EXPECT_EQ(gp::SplitCsvLine(c.line, fields, unquoted), c.closed) << c.line;
    EXPECT_EQ(std::vector<std::string>(fields.begin(), fields.end()), c.fields) << c.line;
  }
}

TEST(Csv, ReadsRowsInAnyColumnOrder) {
  const auto records = gp_test::ReadAll<gp::CsvReader>(kCsv);
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[1][Keyword::kObjectName].text, "CSS, \"TIANHE\"");
  EXPECT_EQ(records[1].place.index, 2);
  EXPECT_EQ(records[1].place.line, 3);
  for (const gp::Record& record : records) {
    EXPECT_TRUE(gp::CheckRecord(record, gp::RecordForm::kTable, false).empty());
  }
  const auto tle = gp::RecordToTle(records[0]);
  ASSERT_FALSE(tle.Failed());
  EXPECT_EQ(tle.Result().line1,
            "1 25544U 98067A   24130.36689744  .00016024  00000+0  27777-3 0  9992");
  EXPECT_EQ(tle.Result().line2,
            "2 25544  51.6381 147.8590 0003466 150.4670 338.5502 15.51043222452521");
}

TEST(Csv, WritesCelesTraksColumnsAndQuotesWhatNeedsIt) {
  const auto records = gp_test::ReadAll<gp::CsvReader>(kCsv);
  std::string written;
  gp::WriteCsvHeader(written);
  for (const gp::Record& record : records) EXPECT_FALSE(gp::WriteCsvRow(record, written));
  EXPECT_EQ(written.substr(0, written.find('\n')),
            "OBJECT_NAME,OBJECT_ID,EPOCH,MEAN_MOTION,ECCENTRICITY,INCLINATION,RA_OF_ASC_NODE,"
            "ARG_OF_PERICENTER,MEAN_ANOMALY,EPHEMERIS_TYPE,CLASSIFICATION_TYPE,NORAD_CAT_ID,"
            "ELEMENT_SET_NO,REV_AT_EPOCH,BSTAR,MEAN_MOTION_DOT,MEAN_MOTION_DDOT");
  const auto again = gp_test::ReadAll<gp::CsvReader>(written);
  ASSERT_EQ(again.size(), 2u);
  for (std::size_t k = 0; k < gp::kKeywordCount; ++k) {
    EXPECT_EQ(again[1].values[k].text, records[1].values[k].text) << gp::kKeywords[k].name;
  }
}

TEST(Csv, RefusesToLoseWhatItsColumnsCannotHold) {
  gp::Record record = gp_test::ReadAll<gp::CsvReader>(kCsv)[0];
  std::string written;
  record.Set(Keyword::kCenterName, "EARTH");
  record.Set(Keyword::kCreationDate, "2024-05-09T12:00:00");
  EXPECT_FALSE(gp::WriteCsvRow(record, written));
  record.Set(Keyword::kRefFrame, "GCRF");
  const auto fault = gp::WriteCsvRow(record, written);
  ASSERT_TRUE(fault);
  EXPECT_EQ(gp::FaultWords(*fault), "REF_FRAME has no column in the CSV form");
}

TEST(Csv, NamesRowsThatDoNotMatchTheirHeader) {
  const auto records = gp_test::ReadAll<gp::CsvReader>(
      "OBJECT_NAME,NORAD_CAT_ID,INCLINATON\n"
      "ISS,25544\n"
      "\"ISS,25544,1\n");
  ASSERT_EQ(records.size(), 2u);
  ASSERT_FALSE(records[0].faults.empty());
  EXPECT_EQ(
      gp::PlaceWords(records[0].faults[0].place) + ": " + gp::FaultWords(records[0].faults[0]),
      "record 1, line 2: 2 fields, where the header names 3");
  EXPECT_EQ(gp::FaultWords(records[1].faults[0]), "a quoted field that does not close");
}

}  // namespace
