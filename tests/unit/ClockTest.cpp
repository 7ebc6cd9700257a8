/*
 * Tests the Clock and parseDateTime. A clock made by startingAt is virtual and stands still until
 * advanceSeconds or advanceTicks moves it, and its ticks count from midnight. Each test compares
 * now() through shown, so an expected string fixes every field down to the hundredths.
 */
#include "pc/time/Clock.h"

#include <gtest/gtest.h>

#include <string>

namespace vant::pc {
namespace {

// Formats with fixed widths, so two values match only when every field, hundredths included, is
// equal.
std::string shown(const DateTime& t) {
  char buf[48];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d.%02d", t.year, t.month, t.day,
                t.hour, t.minute, t.second, t.hundredths);
  return buf;
}

TEST(ClockTest, ParseDateTimeTakesOnlyRealMomentsInItsOneForm) {
  struct Case {
    const char* text;
    const char* want;  // nullptr: refused
  };
  // Only the form "YYYY-MM-DD HH:MM:SS" with two-digit fields is taken. 2000 is a leap year and
  // 2001 is not. In each accepted case the hundredths come out as 00.
  const Case cases[] = {
      {"1991-06-15 12:00:00", "1991-06-15 12:00:00.00"},
      {"2000-02-29 23:59:59", "2000-02-29 23:59:59.00"},
      {"2099-12-31 00:00:00", "2099-12-31 00:00:00.00"},
      {"2001-02-29 00:00:00", nullptr},
      {"1991-04-31 00:00:00", nullptr},
      {"1991-13-01 00:00:00", nullptr},
      {"1991-00-10 00:00:00", nullptr},
      {"1991-06-15 24:00:00", nullptr},
      {"1991-06-15 12:60:00", nullptr},
      {"1991-06-15 12:00:60", nullptr},
      {"1991-06-15T12:00:00", nullptr},
      {"1991-6-15 12:00:00", nullptr},
      {"1991-06-15 12:00:00 ", nullptr},
      {"1991-06-15 12:00", nullptr},
      {"1991-06-15 1a:00:00", nullptr},
      {"+991-06-15 12:00:00", nullptr},
      {"", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("\"") + c.text + "\"");
    const auto got = parseDateTime(c.text);
    if (!c.want) {
      EXPECT_FALSE(got.has_value());
    } else {
      ASSERT_TRUE(got.has_value());
      EXPECT_EQ(shown(*got), c.want);
    }
  }
}

TEST(ClockTest, TicksCountFromMidnight) {
  struct Case {
    DateTime at;
    std::uint32_t ticks;
  };
  // The cases agree with about 18.2065 ticks a second, rounded down: noon is 43200 s, and 43200 ×
  // 18.2065 ≈ 786520.
  const Case cases[] = {
      {{1991, 6, 15, 0, 0, 0, 0}, 0},
      {{1991, 6, 15, 0, 0, 1, 0}, 18},
      {{1991, 6, 15, 12, 0, 0, 0}, 786520},
      {{1991, 6, 15, 23, 59, 59, 0}, 1573021},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(shown(c.at));
    EXPECT_EQ(Clock::startingAt(c.at).ticks(), c.ticks);
  }
}

TEST(ClockTest, VirtualTimeStandsStillUntilTold) {
  Clock clock = Clock::startingAt(DateTime{1999, 12, 31, 23, 59, 59, 50});
  EXPECT_TRUE(clock.isVirtual());
  EXPECT_EQ(shown(clock.now()), "1999-12-31 23:59:59.50");
  // Zero and negative steps leave the time where it was.
  clock.advanceSeconds(0);
  clock.advanceSeconds(-3);
  clock.advanceTicks(-3);
  EXPECT_EQ(shown(clock.now()), "1999-12-31 23:59:59.50");

  // 59.50 s plus 0.75 s crosses midnight into a new year at 00:00:00.25. A quarter second holds
  // fewer than 18 ticks, so the counter is near zero again.
  clock.advanceSeconds(0.75);
  EXPECT_EQ(shown(clock.now()), "2000-01-01 00:00:00.25");
  EXPECT_LT(clock.ticks(), 18u) << "the counter starts again at midnight";

  // From January 1, 31 days reach February 1 and 28 more reach February 29, which exists because
  // 2000 is a leap year.
  clock.advanceSeconds(3600 * 24 * 59);
  EXPECT_EQ(shown(clock.now()), "2000-02-29 00:00:00.25");
  EXPECT_FALSE(Clock::real().isVirtual());
}

// 18 ticks are a little under a second, 19 a little over.
TEST(ClockTest, TicksAdvanceTheTimeOfDay) {
  Clock clock = Clock::startingAt(DateTime{1991, 6, 15, 12, 0, 0, 0});
  // 18 ticks are about 0.9887 s, shown as .98, so hundredths are cut, not rounded. 19 ticks are
  // about 1.0436 s, shown as 01.04.
  clock.advanceTicks(18);
  EXPECT_EQ(shown(clock.now()), "1991-06-15 12:00:00.98");
  clock.advanceTicks(1);
  EXPECT_EQ(shown(clock.now()), "1991-06-15 12:00:01.04");
  clock.advanceTicks(1092 - 19);  // 1092 ticks are about a minute
  EXPECT_EQ(clock.now().minute, 0);
  EXPECT_EQ(clock.now().second, 59);
  clock.advanceTicks(1);
  EXPECT_EQ(clock.now().minute, 1);
}

}  // namespace
}  // namespace vant::pc
