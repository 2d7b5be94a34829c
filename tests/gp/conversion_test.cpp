#include <gtest/gtest.h>

#include <string>

#include "gp/kvn_reader.h"
#include "gp/tle_conversion.h"
#include "gp_test_support.h"

namespace {

using gp::Keyword;

using gp_test::kIssLine1;
using gp_test::kIssLine2;

gp::Record Iss() { return gp::RecordFromTle("ISS (ZARYA)", kIssLine1, kIssLine2).Result(); }

TEST(Conversion, GivesTheKeywordsInCelesTraksOwnForms) {
  const gp::Record record = Iss();
  const std::pair<Keyword, const char*> expected[] = {
      {Keyword::kObjectName, "ISS (ZARYA)"},
      {Keyword::kObjectId, "1998-067A"},
      {Keyword::kEpoch, "2026-06-17T04:32:52.099296"},
      {Keyword::kMeanMotion, "15.49273435"},
      {Keyword::kEccentricity, ".0004737"},
      {Keyword::kInclination, "51.6332"},
      {Keyword::kRaOfAscNode, "300.0813"},
      {Keyword::kArgOfPericenter, "195.1146"},
      {Keyword::kMeanAnomaly, "164.9702"},
      {Keyword::kEphemerisType, "0"},
      {Keyword::kClassificationType, "U"},
      {Keyword::kNoradCatId, "25544"},
      {Keyword::kElementSetNo, "999"},
      {Keyword::kRevAtEpoch, "57175"},
      {Keyword::kBstar, ".17172E-3"},
      {Keyword::kMeanMotionDot, ".9113E-4"},
      {Keyword::kMeanMotionDdot, "0"},
  };
  for (const auto& [keyword, text] : expected) {
    EXPECT_TRUE(record.Has(keyword)) << gp::Info(keyword).name;
    EXPECT_EQ(record[keyword].text, text) << gp::Info(keyword).name;
  }
  const auto tle = gp::RecordToTle(record);
  ASSERT_FALSE(tle.Failed()) << gp::FaultWords(tle.Reason());
  EXPECT_EQ(tle.Result().name, "ISS (ZARYA)");
  EXPECT_EQ(tle.Result().line1, kIssLine1);
  EXPECT_EQ(tle.Result().line2, kIssLine2);
}

// Each row changes one keyword of the ISS's record; the set's lines change in that field alone.
struct FieldCase {
  const char* name;
  Keyword keyword;
  const char* value;
  int line;
  const char* field;  // the columns the keyword's field covers, as they come out
};

TEST(Conversion, PutsEachValueInItsColumns) {
  const FieldCase cases[] = {
      {"more eccentricity digits than columns are cut", Keyword::kEccentricity, ".00013028", 2,
       "0001302"},
      {"more BSTAR digits than columns are rounded", Keyword::kBstar, ".19693735E-3", 1,
       " 19694-3"},
      {"a negative BSTAR rounded away from zero", Keyword::kBstar, "-.2656686E-4", 1, "-26567-4"},
      {"a BSTAR whose rounding carries", Keyword::kBstar, ".999996E-4", 1, " 10000-3"},
      {"Space-Track's BSTAR", Keyword::kBstar, "0.00008936277000", 1, " 89363-4"},
      {"more eccentricity digits are cut even above the half", Keyword::kEccentricity, ".00013166",
       2, "0001316"},
      {"a negative BSTAR", Keyword::kBstar, "-.11606E-4", 1, "-11606-4"},
      {"a BSTAR of plain digits", Keyword::kBstar, "0.00017172", 1, " 17172-3"},
      {"a negative zero is a zero", Keyword::kBstar, "-0.0", 1, " 00000+0"},
      {"a BSTAR of power zero", Keyword::kBstar, "0.5", 1, " 50000+0"},
      {"a negative first derivative", Keyword::kMeanMotionDot, "-.2182E-4", 1, "-.00002182"},
      {"a tiny negative first derivative is a zero", Keyword::kMeanMotionDot, "-4E-9", 1,
       " .00000000"},
      {"a first derivative rounded", Keyword::kMeanMotionDot, ".000091125", 1, " .00009113"},
      {"a second derivative", Keyword::kMeanMotionDdot, ".12345E-5", 1, " 12345-5"},
      {"the epoch with a day-of-year date", Keyword::kEpoch, "2026-168T04:32:52.099296Z", 1,
       "26168.18949189"},
      {"the epoch rounded", Keyword::kEpoch, "2026-06-17T04:32:52.0997", 1, "26168.18949189"},
      {"a one-digit inclination", Keyword::kInclination, "4.978", 2, "  4.9780"},
      {"a node rounded", Keyword::kRaOfAscNode, "300.08125", 2, "300.0813"},
      {"a node rounded down", Keyword::kRaOfAscNode, "359.99994", 2, "359.9999"},
      {"a small mean motion", Keyword::kMeanMotion, "0.98118219", 2, " 0.98118219"},
      {"a short revolution number", Keyword::kRevAtEpoch, "398", 2, "  398"},
      {"a revolution number with zeros", Keyword::kRevAtEpoch, "0042", 2, "   42"},
      {"an element set number", Keyword::kElementSetNo, "12", 1, "  12"},
      {"a designator of three pieces", Keyword::kObjectId, "2011-037PF", 1, "11037PF "},
      {"an unknown designator", Keyword::kObjectId, "UNKNOWN", 1, "        "},
      {"the first Alpha-5 number", Keyword::kNoradCatId, "100000", 1, "A0000"},
      {"an Alpha-5 number", Keyword::kNoradCatId, "100325", 1, "A0325"},
      {"the last Alpha-5 number", Keyword::kNoradCatId, "339999", 1, "Z9999"},
      {"the last five-digit number", Keyword::kNoradCatId, "99999", 1, "99999"},
      {"a small number", Keyword::kNoradCatId, "5", 1, "00005"},
  };
  for (const FieldCase& c : cases) {
    gp::Record record = Iss();
    record.Set(c.keyword, c.value);
    const auto tle = gp::RecordToTle(record);
    ASSERT_FALSE(tle.Failed()) << c.name << ": " << gp::FaultWords(tle.Reason());
    const gp::TleSpot spot = gp::Info(c.keyword).tle;
    const std::string& line = c.line == 1 ? tle.Result().line1 : tle.Result().line2;
    EXPECT_EQ(line.substr(static_cast<std::size_t>(spot.columns.first),
                          static_cast<std::size_t>(spot.columns.Width())),
              c.field)
        << c.name;
    ASSERT_EQ(line.size(), 69u) << c.name;
    // The checksum is the set's own: the set reads back to the record it came from.
    const auto back = gp::RecordFromTle("", tle.Result().line1, tle.Result().line2);
    ASSERT_FALSE(back.Failed()) << c.name;
    const auto again = gp::RecordToTle(back.Result());
    EXPECT_EQ(again.Result().line1, tle.Result().line1) << c.name;
    EXPECT_EQ(again.Result().line2, tle.Result().line2) << c.name;
  }
}

struct RefusalCase {
  const char* name;
  Keyword keyword;
  const char* value;  // nullptr: the keyword taken away
  const char* words;
};

TEST(Conversion, RefusesWhatNoSetCanHoldNamingKeywordAndValue) {
  const RefusalCase cases[] = {
      {"a BSTAR of 1.5", Keyword::kBstar, "1.5",
       "BSTAR 1.5 does not fit columns 54 to 61 of line 1"},
      {"a BSTAR too small for its exponent", Keyword::kBstar, "1E-12",
       "BSTAR 1E-12 does not fit columns 54 to 61 of line 1"},
      {"a six-digit revolution number", Keyword::kRevAtEpoch, "123456",
       "REV_AT_EPOCH 123456 does not fit columns 64 to 68 of line 2"},
      {"a first derivative of 1", Keyword::kMeanMotionDot, "1",
       "MEAN_MOTION_DOT 1 does not fit columns 34 to 43 of line 1"},
      {"an element set number of five digits", Keyword::kElementSetNo, "10000",
       "ELEMENT_SET_NO 10000 does not fit columns 65 to 68 of line 1"},
      {"a mean motion of 100", Keyword::kMeanMotion, "100",
       "MEAN_MOTION 100 does not fit columns 53 to 63 of line 2"},
      {"a negative eccentricity", Keyword::kEccentricity, "-.1",
       "ECCENTRICITY -.1 does not fit columns 27 to 33 of line 2"},
      {"a catalog number above Alpha-5", Keyword::kNoradCatId, "340000",
       "NORAD_CAT_ID 340000 above 339999: no two-line set can hold it, nothing of the record "
       "converted"},
      {"an epoch after 2056", Keyword::kEpoch, "2057-01-01T00:00:00",
       "EPOCH 2057-01-01T00:00:00 does not fit columns 19 to 32 of line 1 (years 1957 to 2056)"},
      {"no catalog number", Keyword::kNoradCatId, nullptr,
       "NORAD_CAT_ID missing: a two-line set needs it"},
      {"no mean motion", Keyword::kMeanMotion, nullptr,
       "MEAN_MOTION missing: a two-line set needs it"},
      {"an eccentricity that is no number", Keyword::kEccentricity, "0,0004",
       "ECCENTRICITY \"0,0004\" is not a number"},
      {"a classification of two letters", Keyword::kClassificationType, "UU",
       "CLASSIFICATION_TYPE UU does not fit columns 8 to 8 of line 1"},
  };
  for (const RefusalCase& c : cases) {
    gp::Record record = Iss();
    if (c.value != nullptr) {
      record.Set(c.keyword, c.value);
    } else {
      record[c.keyword] = gp::Value{};
    }
    const auto tle = gp::RecordToTle(record);
    ASSERT_TRUE(tle.Failed()) << c.name;
    EXPECT_EQ(gp::FaultWords(tle.Reason()), c.words) << c.name;
  }
}

TEST(Conversion, KeepsTheDragFieldsOfAnSgp4XpSet) {
  const char* line1 = "1 25544U 98067A   26168.18949189  .00009113  12345-2  17172-3 4  9990";
  const char* line2 = kIssLine2;
  const auto record = gp::RecordFromTle("XP", line1, line2);
  ASSERT_FALSE(record.Failed());
  EXPECT_EQ(record.Result()[Keyword::kBterm].text, ".17172E-3");
  EXPECT_EQ(record.Result()[Keyword::kAgom].text, ".12345E-2");
  EXPECT_FALSE(record.Result().Has(Keyword::kBstar));
  EXPECT_FALSE(record.Result().Has(Keyword::kMeanMotionDdot));
  const auto tle = gp::RecordToTle(record.Result());
  ASSERT_FALSE(tle.Failed());
  EXPECT_TRUE(tle.Result().xp);
  EXPECT_EQ(tle.Result().line1.substr(0, 68), std::string(line1).substr(0, 68));
}

}  // namespace
