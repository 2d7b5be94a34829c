// GP data through the checker: each input in its own form, checked or converted, with the same
// report, counts and refusals as element sets get.

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "checker_support.h"
#include "cli/form_run.h"
#include "cli/human_report.h"
#include "cli/tsv_report.h"
#include "stream_chunk_source.h"

namespace checker {
namespace {

constexpr std::string_view kIssKvn =
    "CCSDS_OMM_VERS = 2.0\n"
    "CREATION_DATE = 2026-06-17T06:00:00\n"
    "ORIGINATOR = 18 SDS\n"
    "OBJECT_NAME = ISS (ZARYA)\n"
    "OBJECT_ID = 1998-067A\n"
    "CENTER_NAME = EARTH\n"
    "REF_FRAME = TEME\n"
    "TIME_SYSTEM = UTC\n"
    "MEAN_ELEMENT_THEORY = SGP4\n"
    "EPOCH = 2026-06-17T04:32:52.099296\n"
    "MEAN_MOTION = 15.49273435\n"
    "ECCENTRICITY = 0.0004737\n"
    "INCLINATION = 51.6332\n"
    "RA_OF_ASC_NODE = 300.0813\n"
    "ARG_OF_PERICENTER = 195.1146\n"
    "MEAN_ANOMALY = 164.9702\n"
    "EPHEMERIS_TYPE = 0\n"
    "CLASSIFICATION_TYPE = U\n"
    "NORAD_CAT_ID = 25544\n"
    "ELEMENT_SET_NO = 999\n"
    "REV_AT_EPOCH = 57175\n"
    "BSTAR = 0.00017172\n"
    "MEAN_MOTION_DOT = 0.00009113\n"
    "MEAN_MOTION_DDOT = 0\n";

constexpr std::string_view kIssLines =
    "ISS (ZARYA)\n"
    "1 25544U 98067A   26168.18949189  .00009113  00000+0  17172-3 0  9996\n"
    "2 25544  51.6332 300.0813 0004737 195.1146 164.9702 15.49273435571752\n";

// One JSON record of CelesTrak's, with the values given changed.
std::string IssJson(std::string_view eccentricity = "0.0004737", std::string_view catalog = "25544",
                    std::string_view type = "0") {
  return R"j({"OBJECT_NAME":"ISS (ZARYA)","OBJECT_ID":"1998-067A","EPOCH":"2026-06-17T04:32:52.099296","MEAN_MOTION":15.49273435,"ECCENTRICITY":)j" +
         std::string(eccentricity) +
         R"j(,"INCLINATION":51.6332,"RA_OF_ASC_NODE":300.0813,"ARG_OF_PERICENTER":195.1146,"MEAN_ANOMALY":164.9702,"EPHEMERIS_TYPE":)j" +
         std::string(type) + R"j(,"CLASSIFICATION_TYPE":"U","NORAD_CAT_ID":)j" +
         std::string(catalog) +
         R"j(,"ELEMENT_SET_NO":999,"REV_AT_EPOCH":57175,"BSTAR":0.00017172,"MEAN_MOTION_DOT":9.113e-5,"MEAN_MOTION_DDOT":0})j";
}

struct RunResult {
  std::string out;
  std::string refusals;
  Tally tally;
};

RunResult Check(std::string_view input, bool tsv = false, const Options& options = {}) {
  std::istringstream stream{std::string(input)};
  support::StreamChunkSource source(stream);
  support::CapturedOutput output;
  RunResult run;
  const ReportMaker makeReport = [&](Output& out) -> std::unique_ptr<ReportWriter> {
    if (tsv) return std::make_unique<TsvReport>(out, options.strict);
    return std::make_unique<HumanReport>(out, options.verbose, false, options.strict);
  };
  EXPECT_FALSE(CheckAnyInput(source, "in", makeReport, output.Out(), run.tally, options).Failed());
  run.out = output.Text();
  return run;
}

RunResult Convert(std::string_view input, DataForm to, const Options& options = {}) {
  std::istringstream stream{std::string(input)};
  support::StreamChunkSource source(stream);
  support::CapturedOutput output;
  RunResult run;
  Converter converter(to, output.Out(), {"2027-01-02T14:45:01"});
  const RefusalSink refuse = [&](std::string_view file, long long line, const std::string& label,
                                 const std::string& reason) {
    run.refusals +=
        std::string(file) + ":" + std::to_string(line) + ": " + label + ": " + reason + "\n";
  };
  EXPECT_FALSE(
      ConvertAnyInput(source, "in", converter, output.Out(), options, run.tally, refuse).Failed());
  converter.Finish();
  run.out = output.Text();
  return run;
}

struct CheckCase {
  const char* name;
  std::string input;
  const char* report;  // the text report
  long long valid;
  long long invalid;
  long long malformed;
};

TEST(GpForms, ReportsEachFormAsItsOwn) {
  const CheckCase cases[] = {
      {"a sound KVN message", std::string(kIssKvn), "", 1, 0, 0},
      {"a JSON record with an eccentricity of 1.5", "[" + IssJson("1.5") + "]",
       "in:1: record 1: ISS (ZARYA): INVALID\n"
       "  record 1, line 1: ECCENTRICITY 1.5 outside [0, 1)\n",
       0, 1, 0},
      {"JSON behind a UTF-8 byte-order mark", "\xEF\xBB\xBF[" + IssJson() + "]", "", 1, 0, 0},
      {"a CSV file with a misspelt column",
       "OBJECT_NAME,NORAD_CAT_ID,EPOCH,MEAN_MOTION,ECCENTRICITY,INCLINATION,RA_OF_ASC_NODE,"
       "ARG_OF_PERICENTER,MEAN_ANOMALY,BSTAR,MEAN_MOTION_DOT,MEAN_MOTION_DDOT,OBJECT_ID,ELSET\n"
       "ISS,25544,2026-06-17T04:32:52,15.49,0.0004,51.6,300.1,195.1,164.9,0.0001,0.00009,0,"
       "1998-067A,999\n",
       "in:2: record 1: ISS: INVALID\n  record 1, line 2: unknown keyword ELSET\n", 0, 1, 0},
      {"an ndm cut short", "<ndm><omm><header><CREATION_DATE>2026-06-17T06:00:00</CREATION_DATE>",
       "in:1: MALFORMED: XML: the file ends before the document's elements close (column 69)\n", 0,
       0, 1},
      {"a JSON array that never closes", "[" + IssJson() + ",",
       "in:1: MALFORMED: JSON: the file ends before the document closes (column 420)\n", 1, 0, 1},
      {"UTF-16 text", std::string{'\xFF', '\xFE', 'C', '\0', 'C', '\0'},
       "in:1: MALFORMED: UTF-16 text (it begins with a UTF-16 byte-order mark): save it as UTF-8 "
       "to have it read\n",
       0, 0, 1},
      {"element sets, as before", std::string(kIssLines), "", 1, 0, 0},
      {"a line of KVN too long to be one",
       std::string(kIssKvn) + "COMMENT " + std::string(std::size_t{70} * 1024, 'x') + "\n",
       "in:25: MALFORMED: a line longer than 64 KiB, which no keyword of GP data needs\n", 1, 0, 1},
  };
  for (const CheckCase& c : cases) {
    const RunResult run = Check(c.input);
    const std::string summaryLess = run.out;
    EXPECT_EQ(summaryLess, c.report) << c.name;
    EXPECT_EQ(run.tally.valid, c.valid) << c.name;
    EXPECT_EQ(run.tally.invalid, c.invalid) << c.name;
    EXPECT_EQ(run.tally.malformed, c.malformed) << c.name;
  }
}

TEST(GpForms, GivesARecordItsRowInTheTsvReport) {
  Options strict;
  strict.strict = true;
  const RunResult run = Check("[" + IssJson("\".0004737\"") + "]", true, strict);
  EXPECT_EQ(run.out,
            "in\t1\tISS (ZARYA)\t25544\t25544\t6\t2\tVALID\t2026-06-17   04:32:52\tECCENTRICITY\n");
  EXPECT_EQ(run.tally.withFindings, 1);
}

TEST(GpForms, ReadsAsToldWithFrom) {
  Options asKvn;
  asKvn.from = DataForm::kKvn;
  const RunResult run = Check(kIssLines, false, asKvn);
  EXPECT_EQ(run.tally.invalid, 1);
  EXPECT_NE(run.out.find("expected KEYWORD = value"), std::string::npos) << run.out;
}

struct ConvertCase {
  const char* name;
  std::string input;
  DataForm to;
  const char* out;
  const char* refusals;
};

TEST(GpForms, ConvertsWhatIsSoundAndNamesTheRest) {
  const ConvertCase cases[] = {
      {"KVN to element sets", std::string(kIssKvn), DataForm::kTle, kIssLines.data(), ""},
      {"element sets to JSON", std::string(kIssLines), DataForm::kJson,
       "[{\"OBJECT_NAME\":\"ISS (ZARYA)\",\"OBJECT_ID\":\"1998-067A\",\"EPOCH\":\"2026-06-17T04:"
       "32:52.099296\",\"MEAN_MOTION\":15.49273435,\"ECCENTRICITY\":0.0004737,\"INCLINATION\":"
       "51.6332,\"RA_OF_ASC_NODE\":300.0813,\"ARG_OF_PERICENTER\":195.1146,\"MEAN_ANOMALY\":"
       "164.9702,\"EPHEMERIS_TYPE\":0,\"CLASSIFICATION_TYPE\":\"U\",\"NORAD_CAT_ID\":25544,"
       "\"ELEMENT_SET_NO\":999,\"REV_AT_EPOCH\":57175,\"BSTAR\":0.00017172,\"MEAN_MOTION_DOT\":"
       "9.113e-5,\"MEAN_MOTION_DDOT\":0}]\n",
       ""},
      {"a record above Alpha-5", "[" + IssJson("0.0004737", "340000") + "]", DataForm::kTle, "",
       "in:1: ISS (ZARYA): not converted: record 1, line 1: NORAD_CAT_ID 340000 above 339999: "
       "no two-line set can hold it, nothing of the record converted\n"},
      {"a record above Alpha-5 to KVN", "[" + IssJson("0.0004737", "340000") + "]", DataForm::kCsv,
       "OBJECT_NAME,OBJECT_ID,EPOCH,MEAN_MOTION,ECCENTRICITY,INCLINATION,RA_OF_ASC_NODE,"
       "ARG_OF_PERICENTER,MEAN_ANOMALY,EPHEMERIS_TYPE,CLASSIFICATION_TYPE,NORAD_CAT_ID,"
       "ELEMENT_SET_NO,REV_AT_EPOCH,BSTAR,MEAN_MOTION_DOT,MEAN_MOTION_DDOT\n"
       "ISS (ZARYA),1998-067A,2026-06-17T04:32:52.099296,15.49273435,0.0004737,51.6332,300.0813,"
       "195.1146,164.9702,0,U,340000,999,57175,0.00017172,9.113e-5,0\n",
       ""},
      {"a broken record among sound ones", "[" + IssJson("1.5") + ",\n" + IssJson() + "]",
       DataForm::kTle, kIssLines.data(),
       "in:1: ISS (ZARYA): not converted: record 1, line 1: ECCENTRICITY 1.5 outside [0, 1)\n"},
      {"an SGP4-XP set", "[" + IssJson("0.0004737", "25544", "4") + "]", DataForm::kTle,
       "ISS (ZARYA)\n"
       "1 25544U 98067A   26168.18949189  .00009113  00000+0  17172-3 4  9990\n"
       "2 25544  51.6332 300.0813 0004737 195.1146 164.9702 15.49273435571752\n",
       "in:1: ISS (ZARYA): warning: EPHEMERIS_TYPE 4: an SGP4-XP set, which SGP4 cannot use (its "
       "fields hold AGOM and BTERM)\n"},
      {"an INVALID set",
       "1 25544U 98067A   26168.18949189  .00009113  00000+0  17172-3 0  9997\n"
       "2 25544  51.6332 300.0813 0004737 195.1146 164.9702 15.49273435571752\n",
       DataForm::kKvn, "", "in:1: catalog number 25544: not converted: an INVALID set\n"},
      {"nothing to JSON", "", DataForm::kJson, "[]\n", ""},
  };
  for (const ConvertCase& c : cases) {
    const RunResult run = Convert(c.input, c.to);
    EXPECT_EQ(run.out, c.out) << c.name;
    EXPECT_EQ(run.refusals, c.refusals) << c.name;
  }
}

TEST(GpForms, ConvertsWhatTheStrictCheckNamesWithAWarning) {
  Options strict;
  strict.strict = true;
  const RunResult run = Convert("[" + IssJson("\".0004737\"") + "]", DataForm::kTle, strict);
  EXPECT_EQ(run.out, kIssLines);
  EXPECT_EQ(run.refusals,
            "in:1: ISS (ZARYA): warning: record 1, line 1: ECCENTRICITY .0004737 has no digit "
            "before its decimal point\n");
  EXPECT_EQ(run.tally.withFindings, 1);
}

}  // namespace
}  // namespace checker
