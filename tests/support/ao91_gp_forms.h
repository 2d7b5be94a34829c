#pragma once
// The AO-91 set as GP data in each of its forms, as CelesTrak writes them: KVN, one <omm> of
// XML, a JSON object and a CSV row under its header row. The same elements as the set of
// ao91_set.h, with the "+" exponent sign of a zero that the sources write today.

#include <string>       // std::string
#include <string_view>  // std::string_view

namespace test_support {

inline constexpr std::string_view kAo91Kvn =
    "CCSDS_OMM_VERS = 2.0\n"
    "CREATION_DATE = 2027-01-02T00:00:00\n"
    "ORIGINATOR = CELESTRAK\n"
    "OBJECT_NAME = AO-91\n"
    "OBJECT_ID = 2017-073E\n"
    "CENTER_NAME = EARTH\n"
    "REF_FRAME = TEME\n"
    "TIME_SYSTEM = UTC\n"
    "MEAN_ELEMENT_THEORY = SGP4\n"
    "EPOCH = 2018-01-04T12:13:27.414912\n"
    "MEAN_MOTION = 14.77823083\n"
    "ECCENTRICITY = .0262055\n"
    "INCLINATION = 97.6961\n"
    "RA_OF_ASC_NODE = 302.6011\n"
    "ARG_OF_PERICENTER = 84.4275\n"
    "MEAN_ANOMALY = 278.6759\n"
    "EPHEMERIS_TYPE = 0\n"
    "CLASSIFICATION_TYPE = U\n"
    "NORAD_CAT_ID = 43017\n"
    "ELEMENT_SET_NO = 999\n"
    "REV_AT_EPOCH = 693\n"
    "BSTAR = .48727E-4\n"
    "MEAN_MOTION_DOT = .557E-5\n"
    "MEAN_MOTION_DDOT = 0\n";

inline constexpr std::string_view kAo91Omm =
    "<omm id=\"CCSDS_OMM_VERS\" "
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
    "</tleParameters></data></segment></body></omm>";
// An XML document of `omms` copies of it.
inline std::string Ao91Xml(int omms = 1) {
  std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ndm>";
  for (int omm = 0; omm < omms; ++omm) xml += kAo91Omm;
  return xml + "</ndm>\n";
}

// One JSON object of CelesTrak's form; the tests put it in arrays and change its number.
inline constexpr std::string_view kAo91JsonHead =
    R"({"OBJECT_NAME":"AO-91","OBJECT_ID":"2017-073E","EPOCH":"2018-01-04T12:13:27.414912",)"
    R"("MEAN_MOTION":14.77823083,"ECCENTRICITY":0.0262055,"INCLINATION":97.6961,)"
    R"("RA_OF_ASC_NODE":302.6011,"ARG_OF_PERICENTER":84.4275,"MEAN_ANOMALY":278.6759,)"
    R"("EPHEMERIS_TYPE":0,"CLASSIFICATION_TYPE":"U","NORAD_CAT_ID":)";
inline constexpr std::string_view kAo91JsonTail =
    R"(,"ELEMENT_SET_NO":999,"REV_AT_EPOCH":693,"BSTAR":4.8727e-5,"MEAN_MOTION_DOT":5.57e-6,)"
    R"("MEAN_MOTION_DDOT":0})";
inline std::string Ao91Json(std::string_view number = "43017") {
  return std::string(kAo91JsonHead) + std::string(number) + std::string(kAo91JsonTail);
}

inline constexpr std::string_view kCsvHeader =
    "OBJECT_NAME,OBJECT_ID,EPOCH,MEAN_MOTION,ECCENTRICITY,INCLINATION,RA_OF_ASC_NODE,"
    "ARG_OF_PERICENTER,MEAN_ANOMALY,EPHEMERIS_TYPE,CLASSIFICATION_TYPE,NORAD_CAT_ID,"
    "ELEMENT_SET_NO,REV_AT_EPOCH,BSTAR,MEAN_MOTION_DOT,MEAN_MOTION_DDOT\r\n";
inline constexpr std::string_view kAo91CsvRow =
    "AO-91,2017-073E,2018-01-04T12:13:27.414912,14.77823083,.0262055,97.6961,302.6011,"
    "84.4275,278.6759,0,U,43017,999,693,.48727E-4,.557E-5,0\r\n";

}  // namespace test_support
