// A clipboard text of GP data turned into the set the element-set box gets: the form
// recognised, the text read, its first record converted, the three lines made. One record of
// AO-91 in each form, as the dialog receives it (UTF-16); the target is under 1 ms a record.
#include <benchmark/benchmark.h>

#include <string>       // std::string
#include <string_view>  // std::string_view

#include "dialog/gp_import.h"

namespace {

constexpr std::string_view kKvn =
    "CCSDS_OMM_VERS = 2.0\nCREATION_DATE = 2027-01-02T00:00:00\nORIGINATOR = CELESTRAK\n\n"
    "OBJECT_NAME = AO-91\nOBJECT_ID = 2017-073E\nCENTER_NAME = EARTH\nREF_FRAME = TEME\n"
    "TIME_SYSTEM = UTC\nMEAN_ELEMENT_THEORY = SGP4\n\nEPOCH = 2018-01-04T12:13:27.414912\n"
    "MEAN_MOTION = 14.77823083\nECCENTRICITY = .0262055\nINCLINATION = 97.6961\n"
    "RA_OF_ASC_NODE = 302.6011\nARG_OF_PERICENTER = 84.4275\nMEAN_ANOMALY = 278.6759\n\n"
    "EPHEMERIS_TYPE = 0\nCLASSIFICATION_TYPE = U\nNORAD_CAT_ID = 43017\nELEMENT_SET_NO = 999\n"
    "REV_AT_EPOCH = 693\nBSTAR = .48727E-4\nMEAN_MOTION_DOT = .557E-5\nMEAN_MOTION_DDOT = 0\n";

constexpr std::string_view kXml =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ndm>\n<omm id=\"CCSDS_OMM_VERS\" "
    "version=\"2.0\"><header><CREATION_DATE>2027-01-02T00:00:00</CREATION_DATE>"
    "<ORIGINATOR>CELESTRAK</ORIGINATOR></header><body><segment><metadata>"
    "<OBJECT_NAME>AO-91</OBJECT_NAME><OBJECT_ID>2017-073E</OBJECT_ID>"
    "<CENTER_NAME>EARTH</CENTER_NAME><REF_FRAME>TEME</REF_FRAME><TIME_SYSTEM>UTC</TIME_SYSTEM>"
    "<MEAN_ELEMENT_THEORY>SGP4</MEAN_ELEMENT_THEORY></metadata><data><meanElements>"
    "<EPOCH>2018-01-04T12:13:27.414912</EPOCH><MEAN_MOTION>14.77823083</MEAN_MOTION>"
    "<ECCENTRICITY>.0262055</ECCENTRICITY><INCLINATION>97.6961</INCLINATION>"
    "<RA_OF_ASC_NODE>302.6011</RA_OF_ASC_NODE><ARG_OF_PERICENTER>84.4275</ARG_OF_PERICENTER>"
    "<MEAN_ANOMALY>278.6759</MEAN_ANOMALY></meanElements><tleParameters>"
    "<EPHEMERIS_TYPE>0</EPHEMERIS_TYPE><CLASSIFICATION_TYPE>U</CLASSIFICATION_TYPE>"
    "<NORAD_CAT_ID>43017</NORAD_CAT_ID><ELEMENT_SET_NO>999</ELEMENT_SET_NO>"
    "<REV_AT_EPOCH>693</REV_AT_EPOCH><BSTAR>.48727E-4</BSTAR>"
    "<MEAN_MOTION_DOT>.557E-5</MEAN_MOTION_DOT><MEAN_MOTION_DDOT>0</MEAN_MOTION_DDOT>"
    "</tleParameters></data></segment></body></omm>\n</ndm>\n";

constexpr std::string_view kJson =
    R"([{"OBJECT_NAME":"AO-91","OBJECT_ID":"2017-073E","EPOCH":"2018-01-04T12:13:27.414912",)"
    R"("MEAN_MOTION":14.77823083,"ECCENTRICITY":0.0262055,"INCLINATION":97.6961,)"
    R"("RA_OF_ASC_NODE":302.6011,"ARG_OF_PERICENTER":84.4275,"MEAN_ANOMALY":278.6759,)"
    R"("EPHEMERIS_TYPE":0,"CLASSIFICATION_TYPE":"U","NORAD_CAT_ID":43017,"ELEMENT_SET_NO":999,)"
    R"("REV_AT_EPOCH":693,"BSTAR":4.8727e-5,"MEAN_MOTION_DOT":5.57e-6,"MEAN_MOTION_DDOT":0}])";

constexpr std::string_view kCsv =
    "OBJECT_NAME,OBJECT_ID,EPOCH,MEAN_MOTION,ECCENTRICITY,INCLINATION,RA_OF_ASC_NODE,"
    "ARG_OF_PERICENTER,MEAN_ANOMALY,EPHEMERIS_TYPE,CLASSIFICATION_TYPE,NORAD_CAT_ID,"
    "ELEMENT_SET_NO,REV_AT_EPOCH,BSTAR,MEAN_MOTION_DOT,MEAN_MOTION_DDOT\r\n"
    "AO-91,2017-073E,2018-01-04T12:13:27.414912,14.77823083,.0262055,97.6961,302.6011,"
    "84.4275,278.6759,0,U,43017,999,693,.48727E-4,.557E-5,0\r\n";

void BM_ImportGpText(benchmark::State& state, std::string_view data) {
  const platform::CString text = platform::CString::FromUtf8(data);
  // NOLINTNEXTLINE(clang-analyzer-deadcode.DeadStores): the timing loop's element is unused
  for (auto _ : state) {
    CGpImport import = ImportGpText(text);
    benchmark::DoNotOptimize(import);
  }
  if (!ImportGpText(text).failure.empty()) state.SkipWithError("no set");
}

BENCHMARK_CAPTURE(BM_ImportGpText, kvn, kKvn);
BENCHMARK_CAPTURE(BM_ImportGpText, xml, kXml);
BENCHMARK_CAPTURE(BM_ImportGpText, json, kJson);
BENCHMARK_CAPTURE(BM_ImportGpText, csv, kCsv);

}  // namespace
