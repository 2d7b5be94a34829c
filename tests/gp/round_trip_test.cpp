// Real sets through every form and back: the same lines, byte for byte.

#include <gtest/gtest.h>

#include <string>

#include "gp/csv_reader.h"
#include "gp/csv_writer.h"
#include "gp/json_reader.h"
#include "gp/json_writer.h"
#include "gp/kvn_reader.h"
#include "gp/kvn_writer.h"
#include "gp/record_check.h"
#include "gp/tle_conversion.h"
#include "gp/xml_reader.h"
#include "gp/xml_writer.h"
#include "gp_test_support.h"
#include "stream_support.h"

namespace {

// python3-sgp4's verification sets, sets of 2021 to 2026, and CelesTrak's of a day of 2026.
const std::vector<gp_test::TleSet>& RealSets() {
  static const std::vector<gp_test::TleSet> sets = [] {
    std::vector<gp_test::TleSet> all;
    for (const std::string& path :
         {std::string(QUORVEL_TLE_TEST_DATA) + "/sgp4-ver-69.tle",
          std::string(QUORVEL_TLE_TEST_DATA) + "/celestrak-2021-2026.tle",
          std::string(QUORVEL_GP_TEST_DATA) + "/globalstar-2026-09-08.tle",
          std::string(QUORVEL_GP_TEST_DATA) + "/spacetrack-gp.tle"}) {
      const std::vector<gp_test::TleSet> file = gp_test::ValidSets(path);
      all.insert(all.end(), file.begin(), file.end());
    }
    return all;
  }();
  return sets;
}

using Writer = std::string (*)(const gp::Record&);
using Reader = std::vector<gp::Record> (*)(std::string_view);

struct Form {
  const char* name;
  Writer write;
  Reader read;
  gp::RecordForm form;
};

const Form kForms[] = {
    {"KVN",
     [](const gp::Record& record) {
       std::string text;
       gp::WriteKvn(record, {"2027-01-02T00:00:00"}, text);
       return text;
     },
     gp_test::ReadAll<gp::KvnReader>, gp::RecordForm::kMessage},
    {"CSV",
     [](const gp::Record& record) {
       std::string text;
       gp::WriteCsvHeader(text);
       if (gp::WriteCsvRow(record, text)) text.clear();
       return text;
     },
     gp_test::ReadAll<gp::CsvReader>, gp::RecordForm::kTable},
    {"JSON",
     [](const gp::Record& record) {
       std::string text = "[";
       gp::WriteJsonObject(record, text);
       return text + "]";
     },
     [](std::string_view text) { return gp_test::ReadStream(gp::ReadJson, text).records; },
     gp::RecordForm::kTable},
    {"XML",
     [](const gp::Record& record) {
       std::string text;
       gp::WriteXmlHead(text);
       gp::WriteXmlOmm(record, {"2027-01-02T00:00:00"}, text);
       gp::WriteXmlTail(text);
       return text;
     },
     [](std::string_view text) { return gp_test::ReadStream(gp::ReadXml, text).records; },
     gp::RecordForm::kMessage},
};

TEST(RoundTrip, GivesBackEveryRealSetByteForByte) {
  ASSERT_GT(RealSets().size(), 85u);
  for (const Form& form : kForms) {
    for (const gp_test::TleSet& set : RealSets()) {
      const auto record = gp::RecordFromTle(set.name, set.line1, set.line2);
      ASSERT_FALSE(record.Failed()) << set.line1;
      const auto records = form.read(form.write(record.Result()));
      ASSERT_EQ(records.size(), 1u) << form.name << " " << set.line1;
      EXPECT_TRUE(gp::CheckRecord(records[0], form.form, false).empty())
          << form.name << " " << set.line1;
      const auto tle = gp::RecordToTle(records[0]);
      ASSERT_FALSE(tle.Failed()) << form.name << ": " << gp::FaultWords(tle.Reason());
      EXPECT_EQ(tle.Result().line1, gp_test::AsFromRecord(set.line1)) << form.name;
      EXPECT_EQ(tle.Result().line2, set.line2) << form.name;
    }
  }
}

}  // namespace
