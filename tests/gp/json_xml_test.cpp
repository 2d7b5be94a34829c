#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gp/json_reader.h"
#include "gp/json_writer.h"
#include "gp/record_check.h"
#include "gp/tle_conversion.h"
#include "gp/xml_reader.h"
#include "gp/xml_writer.h"
#include "gp_test_support.h"
#include "stream_support.h"

namespace {

using gp::Keyword;

using gp_test::kIssLine1;
using gp_test::kIssLine2;

TEST(Json, ReadsCelesTrakAndSpaceTrackFormsAlike) {
  // CelesTrak's numbers, and Space-Track's numbers as strings, in one array.
  constexpr std::string_view kJson =
      R"j([{"OBJECT_NAME":"ISS (ZARYA)","OBJECT_ID":"1998-067A","EPOCH":"2026-06-17T04:32:52.099296",)j"
      R"j("MEAN_MOTION":15.49273435,"ECCENTRICITY":0.0004737,"INCLINATION":51.6332,)j"
      R"j("RA_OF_ASC_NODE":300.0813,"ARG_OF_PERICENTER":195.1146,"MEAN_ANOMALY":164.9702,)j"
      R"j("EPHEMERIS_TYPE":0,"CLASSIFICATION_TYPE":"U","NORAD_CAT_ID":25544,"ELEMENT_SET_NO":999,)j"
      R"j("REV_AT_EPOCH":57175,"BSTAR":0.00017172,"MEAN_MOTION_DOT":9.113e-5,"MEAN_MOTION_DDOT":0},)j"
      "\n"
      R"j({"OBJECT_NAME":"ISS (ZARYA)","OBJECT_ID":"1998-067A","EPOCH":"2026-06-17T04:32:52.099296",)j"
      R"j("MEAN_MOTION":"15.49273435","ECCENTRICITY":"0.00047370","INCLINATION":"51.6332",)j"
      R"j("RA_OF_ASC_NODE":"300.0813","ARG_OF_PERICENTER":"195.1146","MEAN_ANOMALY":"164.9702",)j"
      R"j("EPHEMERIS_TYPE":"0","CLASSIFICATION_TYPE":"U","NORAD_CAT_ID":"25544",)j"
      R"j("ELEMENT_SET_NO":"999","REV_AT_EPOCH":"57175","BSTAR":"0.00017172000000",)j"
      R"j("MEAN_MOTION_DOT":"0.00009113","MEAN_MOTION_DDOT":"0.0000000000000","DECAY_DATE":null}])j";
  for (const std::size_t piece : {std::size_t{1}, std::size_t{100}, kJson.size()}) {
    const auto read = gp_test::ReadStream(gp::ReadJson, kJson, piece);
    EXPECT_FALSE(read.failure) << read.failure->words;
    ASSERT_EQ(read.records.size(), 2u);
    for (const gp::Record& record : read.records) {
      EXPECT_TRUE(gp::CheckRecord(record, gp::RecordForm::kTable, false).empty());
      const auto tle = gp::RecordToTle(record);
      ASSERT_FALSE(tle.Failed()) << gp::FaultWords(tle.Reason());
      EXPECT_EQ(tle.Result().line1, kIssLine1);
      EXPECT_EQ(tle.Result().line2, kIssLine2);
    }
    EXPECT_EQ(read.records[1].place.index, 2);
    EXPECT_EQ(read.records[1].place.line, 2);
  }
}

TEST(Json, WritesCelesTraksForm) {
  const auto record = gp::RecordFromTle("ISS (ZARYA)", kIssLine1, kIssLine2);
  std::string written;
  gp::WriteJsonObject(record.Result(), written);
  EXPECT_EQ(written,
            R"j({"OBJECT_NAME":"ISS (ZARYA)","OBJECT_ID":"1998-067A",)j"
            R"j("EPOCH":"2026-06-17T04:32:52.099296","MEAN_MOTION":15.49273435,)j"
            R"j("ECCENTRICITY":0.0004737,"INCLINATION":51.6332,"RA_OF_ASC_NODE":300.0813,)j"
            R"j("ARG_OF_PERICENTER":195.1146,"MEAN_ANOMALY":164.9702,"EPHEMERIS_TYPE":0,)j"
            R"j("CLASSIFICATION_TYPE":"U","NORAD_CAT_ID":25544,"ELEMENT_SET_NO":999,)j"
            R"j("REV_AT_EPOCH":57175,"BSTAR":0.00017172,"MEAN_MOTION_DOT":9.113e-5,)j"
            R"j("MEAN_MOTION_DDOT":0})j");
}

// CelesTrak's XML of the ISS on 2026-06-17, as its files give it.
constexpr std::string_view kCelesTrakXml =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<ndm xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
    "xsi:noNamespaceSchemaLocation=\"https://sanaregistry.org/r/ndmxml_unqualified/"
    "ndmxml-2.0.0-master-2.0.xsd\">\n"
    "<omm id=\"CCSDS_OMM_VERS\" version=\"2.0\">\n"
    "<header><CREATION_DATE/><ORIGINATOR/></header><body><segment><metadata><OBJECT_NAME>ISS "
    "(ZARYA)</OBJECT_NAME><OBJECT_ID>1998-067A</OBJECT_ID><CENTER_NAME>EARTH</CENTER_NAME>"
    "<REF_FRAME>TEME</REF_FRAME><TIME_SYSTEM>UTC</TIME_SYSTEM><MEAN_ELEMENT_THEORY>SGP4</"
    "MEAN_ELEMENT_THEORY></metadata><data><meanElements><EPOCH>2026-06-17T04:32:52.099296</"
    "EPOCH><MEAN_MOTION>15.49273435</MEAN_MOTION><ECCENTRICITY>.0004737</ECCENTRICITY>"
    "<INCLINATION>51.6332</INCLINATION><RA_OF_ASC_NODE>300.0813</RA_OF_ASC_NODE>"
    "<ARG_OF_PERICENTER>195.1146</ARG_OF_PERICENTER><MEAN_ANOMALY>164.9702</MEAN_ANOMALY>"
    "</meanElements><tleParameters><EPHEMERIS_TYPE>0</EPHEMERIS_TYPE><CLASSIFICATION_TYPE>U</"
    "CLASSIFICATION_TYPE><NORAD_CAT_ID>25544</NORAD_CAT_ID><ELEMENT_SET_NO>999</ELEMENT_SET_NO>"
    "<REV_AT_EPOCH>57175</REV_AT_EPOCH><BSTAR>.17172E-3</BSTAR><MEAN_MOTION_DOT>.9113E-4</"
    "MEAN_MOTION_DOT><MEAN_MOTION_DDOT>0</MEAN_MOTION_DDOT></tleParameters></data></segment>"
    "</body></omm>\n"
    "</ndm>\n";

TEST(Xml, ReadsCelesTraksFormInPiecesOfAnySize) {
  for (const std::size_t piece : {std::size_t{1}, std::size_t{333}, kCelesTrakXml.size()}) {
    const auto read = gp_test::ReadStream(gp::ReadXml, kCelesTrakXml, piece);
    EXPECT_FALSE(read.failure) << read.failure->words;
    ASSERT_EQ(read.records.size(), 1u);
    const gp::Record& record = read.records[0];
    EXPECT_EQ(record[Keyword::kCcsdsOmmVers].text, "2.0");
    EXPECT_TRUE(record.Has(Keyword::kCreationDate));
    EXPECT_TRUE(gp::CheckRecord(record, gp::RecordForm::kMessage, false).empty());
    const auto tle = gp::RecordToTle(record);
    ASSERT_FALSE(tle.Failed());
    EXPECT_EQ(tle.Result().line1, kIssLine1);
    EXPECT_EQ(tle.Result().line2, kIssLine2);
  }
}

// Every place that a reading gives: the record's, each value's and each fault's, and where and
// why the reading stopped.
std::vector<gp::Place> PlacesOf(const gp_test::StreamRead& read) {
  std::vector<gp::Place> places;
  for (const gp::Record& record : read.records) {
    places.push_back(record.place);
    for (const gp::Value& value : record.values) places.push_back(value.place);
    for (const gp::UserParameter& parameter : record.userParameters) {
      places.push_back(parameter.place);
    }
    for (const gp::Fault& fault : record.faults) places.push_back(fault.place);
  }
  if (read.failure) places.push_back({read.failure->line, read.failure->column, 0});
  return places;
}

bool operator==(const gp::Place& a, const gp::Place& b) {
  return a.line == b.line && a.column == b.column && a.index == b.index;
}

// A text in memory is read in one go, its places counted by the reader rather than by expat:
// they are those that expat counts reading the same bytes a piece at a time, whatever ends the
// lines (CR LF, CR, LF), and whatever stands before an element on its line (tabs, characters
// of two to four bytes, elements of one long line), in a piece of a document too.
TEST(Xml, CountsPlacesInMemoryAsExpatDoes) {
  const std::string omm =
      std::string(kCelesTrakXml.substr(kCelesTrakXml.find("<omm ")))
          .substr(0, kCelesTrakXml.find("</omm>") - kCelesTrakXml.find("<omm ") + 6);
  const auto linesBetweenTags = [&](std::string_view lineEnd) {
    std::string text = "<ndm>";
    for (const char c : omm) {
      text += c;
      if (c == '>') text += lineEnd;
    }
    return text + "</ndm>";
  };
  const std::string wide =
      "<ndm>\t\xC3\xA9\xE2\x82\xAC\xF0\x9F\x9B\xB0 \t" + omm + "\r\n\xC3\xA4" + omm + "</ndm>";
  const std::string unknown = "<ndm>\n  " + omm.substr(0, omm.find("<EPOCH>")) +
                              "\r\n\t<WHAT>x</WHAT><EPOCH>a</EPOCH><EPOCH>b</EPOCH>" +
                              omm.substr(omm.find("</meanElements>")) + "</ndm>";
  const struct {
    const char* name;
    std::string text;
    gp::DocumentPiece piece;
  } cases[] = {
      {"CelesTrak's file", std::string(kCelesTrakXml), {}},
      {"a line for every tag, LF", linesBetweenTags("\n"), {}},
      {"a line for every tag, CR LF", linesBetweenTags("\r\n"), {}},
      {"a line for every tag, CR", linesBetweenTags("\r"), {}},
      {"wide characters and tabs", wide, {}},
      {"faults of keywords", unknown, {}},
      {"a piece of a document", "\n " + omm + omm, {12, 7, 40, "<ndm a=\"\xC3\xA9\">", "</ndm>"}},
      {"a document that stops", wide.substr(0, wide.size() - 60), {}},
      {"a token that breaks", "<ndm>\r\n  " + omm + "\r\n <omm>\r<header><</header>", {}},
  };
  for (const auto& c : cases) {
    const auto streamed = [&] {
      gp_test::StreamRead read;
      gp::TextSource source(c.text, 7);
      read.failure = gp::ReadXml(
          source, [&](gp::Record&& record) { read.records.push_back(std::move(record)); }, c.piece);
      return read;
    }();
    gp_test::StreamRead whole;
    whole.failure = gp::ReadXmlText(
        c.text, [&](gp::Record&& record) { whole.records.push_back(std::move(record)); }, c.piece);
    ASSERT_FALSE(streamed.records.empty()) << c.name;
    EXPECT_EQ(whole.records.size(), streamed.records.size()) << c.name;
    EXPECT_EQ(whole.failure.has_value(), streamed.failure.has_value()) << c.name;
    if (whole.failure && streamed.failure) {
      EXPECT_EQ(whole.failure->words, streamed.failure->words) << c.name;
    }
    const std::vector<gp::Place> expected = PlacesOf(streamed);
    const std::vector<gp::Place> found = PlacesOf(whole);
    ASSERT_EQ(found.size(), expected.size()) << c.name;
    for (std::size_t at = 0; at < found.size(); ++at) {
      EXPECT_TRUE(found[at] == expected[at])
          << c.name << ", place " << at << ": " << found[at].line << ":" << found[at].column
          << " where expat gives " << expected[at].line << ":" << expected[at].column;
    }
  }
}

TEST(Xml, WritesWhatItReadsBackWithUnitsAndParameters) {
  const std::string_view kOmm =
      "<ndm:omm xmlns:ndm=\"urn:ccsds:schema:ndmxml\" id=\"CCSDS_OMM_VERS\" version=\"3.0\">\n"
      "<ndm:header><ndm:COMMENT>by hand &amp; checked</ndm:COMMENT>"
      "<ndm:CREATION_DATE>2020-065T16:00:00</ndm:CREATION_DATE>"
      "<ndm:ORIGINATOR>NOAA</ndm:ORIGINATOR></ndm:header>\n"
      "<ndm:body><ndm:segment><ndm:metadata><ndm:OBJECT_NAME>GOES-9</ndm:OBJECT_NAME>"
      "<ndm:OBJECT_ID>1995-025A</ndm:OBJECT_ID><ndm:CENTER_NAME>EARTH</ndm:CENTER_NAME>"
      "<ndm:REF_FRAME>TEME</ndm:REF_FRAME><ndm:TIME_SYSTEM>UTC</ndm:TIME_SYSTEM>"
      "<ndm:MEAN_ELEMENT_THEORY>SGP4</ndm:MEAN_ELEMENT_THEORY></ndm:metadata>\n"
      "<ndm:data><ndm:meanElements><ndm:EPOCH>2020-064T10:34:41.4264</ndm:EPOCH>"
      "<ndm:MEAN_MOTION units=\"rev/day\">1.00273272</ndm:MEAN_MOTION>"
      "<ndm:ECCENTRICITY>0.0005013</ndm:ECCENTRICITY>"
      "<ndm:INCLINATION units=\"deg\">3.0539</ndm:INCLINATION>"
      "<ndm:RA_OF_ASC_NODE>81.7939</ndm:RA_OF_ASC_NODE>"
      "<ndm:ARG_OF_PERICENTER>249.2363</ndm:ARG_OF_PERICENTER>"
      "<ndm:MEAN_ANOMALY>150.1602</ndm:MEAN_ANOMALY></ndm:meanElements>\n"
      "<ndm:tleParameters><ndm:NORAD_CAT_ID>23581</ndm:NORAD_CAT_ID>"
      "<ndm:ELEMENT_SET_NO>0925</ndm:ELEMENT_SET_NO><ndm:REV_AT_EPOCH>4316</ndm:REV_AT_EPOCH>"
      "<ndm:BSTAR>0.0001</ndm:BSTAR><ndm:MEAN_MOTION_DOT>-0.00000113</ndm:MEAN_MOTION_DOT>"
      "<ndm:MEAN_MOTION_DDOT>0.0</ndm:MEAN_MOTION_DDOT></ndm:tleParameters>\n"
      "<ndm:covarianceMatrix><ndm:COV_REF_FRAME>TEME</ndm:COV_REF_FRAME>"
      "<ndm:CX_X>3.331349476038534e-04</ndm:CX_X></ndm:covarianceMatrix>\n"
      "<ndm:userDefinedParameters><ndm:USER_DEFINED parameter=\"EARTH_MODEL\">WGS-84"
      "</ndm:USER_DEFINED></ndm:userDefinedParameters>"
      "</ndm:data></ndm:segment></ndm:body></ndm:omm>\n";
  const auto read = gp_test::ReadStream(gp::ReadXml, kOmm);
  ASSERT_FALSE(read.failure) << read.failure->words;
  ASSERT_EQ(read.records.size(), 1u);
  const gp::Record& record = read.records[0];
  EXPECT_TRUE(gp::CheckRecord(record, gp::RecordForm::kMessage, false).empty());
  EXPECT_EQ(record[Keyword::kInclination].unit, "deg");
  EXPECT_EQ(record[Keyword::kInclination].place.line, 4);
  EXPECT_EQ(record[Keyword::kCxX].text, "3.331349476038534e-04");
  std::string written;
  gp::WriteXmlHead(written);
  gp::WriteXmlOmm(record, {"2027-01-02T00:00:00"}, written);
  gp::WriteXmlTail(written);
  const auto again = gp_test::ReadStream(gp::ReadXml, written);
  ASSERT_FALSE(again.failure) << again.failure->words;
  ASSERT_EQ(again.records.size(), 1u);
  for (std::size_t k = 0; k < gp::kKeywordCount; ++k) {
    EXPECT_EQ(again.records[0].values[k].text, record.values[k].text) << gp::kKeywords[k].name;
    EXPECT_EQ(again.records[0].values[k].unit, record.values[k].unit) << gp::kKeywords[k].name;
  }
  ASSERT_EQ(again.records[0].comments.size(), 1u);
  EXPECT_EQ(again.records[0].comments[0].text, "by hand & checked");
  ASSERT_EQ(again.records[0].userParameters.size(), 1u);
  EXPECT_EQ(again.records[0].userParameters[0].text, "WGS-84");
}

struct HostileCase {
  const char* name;
  std::string text;
  bool xml;
  const char* words;    // how the reading stops
  std::size_t records;  // handed over before it stopped
};

TEST(HostileInput, EndsInAClearErrorKeepingWhatCameBefore) {
  const std::string omm = "<omm version=\"2.0\"><header/></omm>";
  const HostileCase cases[] = {
      {"an entity bomb",
       "<?xml version=\"1.0\"?><!DOCTYPE lolz [<!ENTITY lol \"lol\">"
       "<!ENTITY lol2 \"&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;\">]><ndm>&lol2;</ndm>",
       true, "XML: a document type declaration, which GP data never have: no DTD is read", 0},
      {"an external entity",
       "<?xml version=\"1.0\"?><!DOCTYPE ndm [<!ENTITY x SYSTEM "
       "\"file:///etc/passwd\">]><ndm><omm><header><ORIGINATOR>&x;</ORIGINATOR></header></omm></"
       "ndm>",
       true, "XML: a document type declaration, which GP data never have: no DTD is read", 0},
      {"an external DTD", "<!DOCTYPE ndm SYSTEM \"http://example.com/ndm.dtd\"><ndm/>", true,
       "XML: a document type declaration, which GP data never have: no DTD is read", 0},
      {"an undeclared entity", "<ndm>" + omm + "<omm>&x;</omm></ndm>", true,
       "XML: undefined entity", 1},
      {"an ndm that never closes", "<ndm>" + omm + omm, true,
       "XML: the file ends before the document's elements close", 2},
      {"an omm cut short", "<ndm>" + omm + "<omm><header><ORIG", true,
       "XML: the file ends before the document's elements close", 1},
      {"another root", "<html><omm/></html>", true,
       "XML: the document's root is <html>, not <ndm> or <omm>", 0},
      {"NUL bytes", "<ndm>" + std::string(2, '\0') + "</ndm>", true,
       "XML: not well-formed (invalid token)", 0},
      {"a value of 100 KiB",
       "<ndm><omm><header><ORIGINATOR>" + std::string(std::size_t{100} * 1024, 'x'), true,
       "XML: a value longer than 64 KiB", 0},
      {"a comment of 2 MiB", "<ndm><!--" + std::string(std::size_t{2} * 1024 * 1024, 'x'), true,
       "XML: no element within 1024 KiB", 0},
      {"a JSON array that never closes", R"j([{"NORAD_CAT_ID":5},{"NORAD_CAT_ID":)j", false,
       "JSON: the file ends before the document closes", 1},
      {"a JSON array cut after a record", R"j([{"NORAD_CAT_ID":5},)j", false,
       "JSON: the file ends before the document closes", 1},
      {"a JSON string of 100 KiB",
       R"j([{"OBJECT_NAME":")j" + std::string(std::size_t{100} * 1024, 'x'), false,
       "JSON: a value longer than 64 KiB", 0},
      {"a NUL byte", std::string(R"j([{"NORAD_CAT_ID":5})j") + '\0' + ",{}]", false,
       "JSON: Missing a comma or ']' after an array element.", 1},
      {"binary garbage", std::string("\xff\xfe\x00\x01garbage", 11), false, "JSON: Invalid value.",
       0},
      {"a nested object", R"j([{"NORAD_CAT_ID":{"a":1}}])j", false,
       "JSON: an object inside a record, where a value belongs", 0},
      {"text after the array", R"j([{"NORAD_CAT_ID":5}] x)j", false,
       "text after the end of the JSON document", 1},
      {"a true", R"j({"NORAD_CAT_ID":true})j", false,
       "JSON: true or false, where a number or text belongs", 0},
  };
  for (const HostileCase& c : cases) {
    const auto read = c.xml ? gp_test::ReadStream(gp::ReadXml, c.text)
                            : gp_test::ReadStream(gp::ReadJson, c.text);
    ASSERT_TRUE(read.failure) << c.name;
    EXPECT_EQ(read.failure->words, c.words) << c.name;
    EXPECT_EQ(read.records.size(), c.records) << c.name;
  }
}

// The longest JSON value is 64 KiB after the last token, whatever pieces the bytes come in:
// here the key's colon, the quotes and the name's letters.
TEST(HostileInput, TakesTheLongestJsonValueAndNoLonger) {
  constexpr std::size_t kLongestName = gp::kLongestJsonValue - 2;
  for (const std::size_t piece : {std::size_t{1}, std::size_t{4096}, std::size_t{65536},
                                  std::size_t{65550}, std::size_t{1} << 20}) {
    for (const std::size_t length : {kLongestName, kLongestName + 1}) {
      const std::string text = R"j([{"OBJECT_NAME":")j" + std::string(length, 'x') + "\"}]";
      const auto read = gp_test::ReadStream(gp::ReadJson, text, piece);
      const bool fits = length == kLongestName;
      ASSERT_EQ(read.failure.has_value(), !fits) << length << " in pieces of " << piece;
      if (fits) {
        ASSERT_EQ(read.records.size(), 1U);
        EXPECT_EQ(read.records[0][gp::Keyword::kObjectName].text.size(), length);
      } else {
        EXPECT_EQ(read.failure->words, "JSON: a value longer than 64 KiB");
        EXPECT_EQ(read.failure->column, 65553) << piece;  // the first byte not taken
      }
    }
  }
}

}  // namespace
