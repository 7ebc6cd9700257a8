/*
 * Tests the date and time text helpers: the pure conversions between texts and 32-bit numbers, and
 * the texts read from a TestMachine's virtual clock, which the tests move on by seconds or by
 * ticks to check midnight rollover and hundredths.
 */
#include "common/machine/TimeTexts.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "TestMachine.h"
#include "common/machine/Keys.h"

namespace vant {
namespace {

using testing::TestMachine;

TEST(TimeTextsTest, WeekdayOfDateTexts) {
  struct Case {
    const char* date;
    int want;
  };
  // WEEKDAY gives 1 for Sunday through 7 for Saturday; 01-01-2001, a Monday, gives 2. It gives 0
  // for an impossible date, a year before 1980, or a malformed text. Dashes, slashes or no
  // separators and two- or four-digit years all parse, and 01-01-2100 is read as 2000, a Saturday.
  const Case cases[] = {
      {"06-15-1991", 7},
      {"06-15-91", 7},
      {"06/15/1991", 7},
      {"061591", 7},
      {"02-30-1991", 0},
      {"01-01-2001", 2},
      {"01-01-1979", 0},
      {"12-31-1979", 0},
      {"01-01-1980", 3},
      {"12-31-2099", 5},
      {"02-29-2000", 3},
      {"02-29-1991", 0},
      {"13-01-1991", 0},
      {"00-10-1991", 0},
      {"06-00-1991", 0},
      {"06-15", 0},
      {"", 0},
      {"06-15-19", 0},
      {"ab-cd-efgh", 0},
      // Any century other than 19 is read as 20.
      {"06-15-2091", 6},
      {"01-01-2100", 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.date);
    EXPECT_EQ(WEEKDAY(c.date), c.want);
  }
}

TEST(TimeTextsTest, SecondsSinceMidnightOfTimeTexts) {
  struct Case {
    const char* time;
    std::int32_t want;
  };
  // Hours times 3600 plus minutes times 60 plus seconds: 12:34:56 is 43200 + 2040 + 56 = 45296.
  const Case cases[] = {
      {"23:59:59", 86399}, {"00:00:00", 0}, {"12:34:56", 45296}, {"01:02:03", 3723}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.time);
    EXPECT_EQ(TIMESECONDS(c.time), c.want);
  }
}

TEST(TimeTextsTest, StrToLongReadsDigitsAcrossBlanksAndWraps) {
  struct Case {
    const char* text;
    std::int32_t want;
  };
  // Blanks are skipped even between digits, a sign counts only at the start, and the first other
  // character ends the number ("12-3" gives 12). Overflow wraps modulo 2^32: 2147483648 becomes
  // the minimum and 4294967297 becomes 1.
  const Case cases[] = {
      {"  -12 34x", -1234},
      {"", 0},
      {"+", 0},
      {"-", 0},
      {"   ", 0},
      {"x12", 0},
      {"+7", 7},
      {"007", 7},
      {"1 2 3", 123},
      {"12-3", 12},
      {"2147483647", std::numeric_limits<std::int32_t>::max()},
      {"2147483648", std::numeric_limits<std::int32_t>::min()},
      {"-2147483648", std::numeric_limits<std::int32_t>::min()},
      {"4294967297", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("\"") + c.text + "\"");
    EXPECT_EQ(STRTOLONG(c.text), c.want);
  }
}

TEST(TimeTextsTest, IntToStrHasNoBlanks) {
  struct Case {
    std::int32_t n;
    const char* want;
  };
  // No leading blank on non-negative numbers, and the minimum prints all its digits.
  const Case cases[] = {{0, "0"},
                        {-5, "-5"},
                        {1234, "1234"},
                        {std::numeric_limits<std::int32_t>::min(), "-2147483648"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.n);
    EXPECT_EQ(INTTOSTR(c.n), c.want);
  }
}

TEST(TimeTextsTest, DateAndTimeTextsArePaddedAndRollOverAtMidnight) {
  // Two seconds before midnight on 12-31-1999, so two seconds roll the date and the time together.
  TestMachine m(pc::DateTime{1999, 12, 31, 23, 59, 58, 0});
  EXPECT_EQ(dateText(m.pc), "12-31-1999");
  EXPECT_EQ(timeText(m.pc), "23:59:58");
  m.pc.clock().advanceSeconds(2);
  EXPECT_EQ(dateText(m.pc), "01-01-2000");
  EXPECT_EQ(timeText(m.pc), "00:00:00");
  // 7 h 5 min 3 s past midnight; each field is zero-padded to two digits.
  m.pc.clock().advanceSeconds(3600 * 7 + 60 * 5 + 3);
  EXPECT_EQ(timeText(m.pc), "07:05:03");
}

TEST(TimeTextsTest, TimeStampReplacesOnlyTheFirstElevenCharacters) {
  TestMachine m(pc::DateTime{2024, 2, 9, 9, 8, 7, 5});
  struct Case {
    std::string text, want;
  };
  // Only a text of at least eleven characters gets hh:mm:ss:cc over its first eleven, and the rest
  // is kept; the ten-character and empty texts come back unchanged.
  const Case cases[] = {
      {"...........", "09:08:07:05"},
      {"hh:mm:ss:cc and more", "09:08:07:05 and more"},
      {"0123456789", "0123456789"},
      {"", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("\"" + c.text + "\"");
    std::string text = c.text;
    TIMESTAMP(m.pc, text);
    EXPECT_EQ(text, c.want);
  }
  // A tick is about five and a half hundredths.
  WAITTICKS(m.pc, 1);
  std::string text(11, ' ');
  TIMESTAMP(m.pc, text);
  // Starting at hundredth 05, one tick reads as 10.
  EXPECT_EQ(text, "09:08:07:10");
}

}  // namespace
}  // namespace vant
