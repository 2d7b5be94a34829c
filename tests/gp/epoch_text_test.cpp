#include "gp/epoch_text.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

namespace {

TEST(EpochText, TurnsIntoTheSetsFieldRoundedAndCarried) {
  struct Case {
    const char* text;
    const char* field;  // nullptr: no field
  };
  const Case cases[] = {
      {"2026-06-17T04:32:52.099296", "26168.18949189"},
      {"2026-168T04:32:52.099296", "26168.18949189"},
      {"2026-06-17T04:32:52.099296Z", "26168.18949189"},
      {"2026-06-17T04:32:52", "26168.18949074"},
      {"2026-01-01T00:00:00.000432", "26001.00000001"},  // exactly half a unit rounds up
      {"2026-01-01T00:00:00.000431999", "26001.00000000"},
      {"2026-12-31T23:59:59.9999", "27001.00000000"},  // carried into the next year
      {"2024-12-31T12:00:00", "24366.50000000"},       // a leap year's last day
      {"1957-10-04T19:28:34", "57277.81150463"},
      {"2056-12-31T23:59:59.99999", nullptr},  // rounds into 2057
      {"1956-12-31T00:00:00", nullptr},
  };
  for (const Case& c : cases) {
    const auto epoch = gp::ParseEpochText(c.text);
    ASSERT_TRUE(epoch) << c.text;
    const auto field = gp::TleEpochField(*epoch);
    ASSERT_EQ(field.has_value(), c.field != nullptr) << c.text;
    if (field) {
      EXPECT_EQ(*field, c.field) << c.text;
    }
  }
}

TEST(EpochText, RefusesWhatIsNoDateOrTime) {
  for (const char* text :
       {"2026-02-29T00:00:00", "2026-13-01T00:00:00", "2026-366T00:00:00", "2026-06-17 04:32:52",
        "2026-06-17T24:00:00", "2026-06-17T04:60:00", "2026-06-17T04:32:52.", "2026-06-17T04:32",
        "26-06-17T04:32:52", "2026-06-17T04:32:52ZZ", "", "2026-000T00:00:00"}) {
    EXPECT_FALSE(gp::ParseEpochText(text)) << text;
  }
  EXPECT_TRUE(gp::ParseEpochText("2016-12-31T23:59:60.5"));  // a leap second
}

TEST(EpochText, ComesFromTheSetExactToTheMicrosecond) {
  EXPECT_EQ(gp::EpochTextFromTle("26168.18949189"), "2026-06-17T04:32:52.099296");
  EXPECT_EQ(gp::EpochTextFromTle("57001.00000000"), "1957-01-01T00:00:00.000000");
  EXPECT_EQ(gp::EpochTextFromTle("56366.99999999"), "2056-12-31T23:59:59.999136");
  EXPECT_FALSE(gp::EpochTextFromTle("26366.00000000"));
  EXPECT_FALSE(gp::EpochTextFromTle("26168.1894918"));
  EXPECT_FALSE(gp::EpochTextFromTle("26168 18949189"));
}

// Every day of the set's century, back and forth: the calendar against std::chrono's.
TEST(EpochText, AgreesWithTheCalendarOnEveryDay) {
  using namespace std::chrono;
  for (sys_days day = sys_days{1957y / January / 1}; day < sys_days{2057y / January / 1};
       day += days{1}) {
    const year_month_day date{day};
    const int dayOfYear = static_cast<int>((day - sys_days{date.year() / January / 1}).count()) + 1;
    char field[32];
    (void)std::snprintf(field, sizeof field, "%02d%03d.50000000",
                        static_cast<int>(date.year()) % 100, dayOfYear);
    char text[64];
    (void)std::snprintf(text, sizeof text, "%04d-%02u-%02uT12:00:00.000000",
                        static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                        static_cast<unsigned>(date.day()));
    ASSERT_EQ(gp::EpochTextFromTle(field), text);
    ASSERT_EQ(gp::TleEpochField(*gp::ParseEpochText(text)), field);
  }
}

}  // namespace
