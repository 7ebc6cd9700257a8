/*
 * Tests the header-line helpers and what they draw. It covers the day, month and suffix names, the
 * long date and 12-hour clock texts, and the clock, date and labels drawn on a TestMachine's
 * screen. Drawn text is read back at fixed pixel places with textAt. The clock refresher is driven
 * by moving the machine's clock on.
 */
#include "common/screen/HeaderLine.h"

#include <gtest/gtest.h>

#include <string>

#include "TestMachine.h"
#include "common/machine/MouseOps.h"

namespace vant {
namespace {

using testing::countColour;
using testing::TestMachine;
using testing::textAt;

TEST(HeaderNamesTest, NamesOfIndexAndUnchangedTextOutOfRange) {
  using Namer = void (*)(int, std::string&);
  struct Case {
    const char* name;
    Namer namer;
    int n;
    const char* want;  // nullptr: the text stays as it was
  };
  // Each namer writes its name with its separator into the text, and a number out of range leaves
  // the text as it was. 11, 12 and 13 take "th", while 21, 22, 23 and 31 take st, nd, rd and st.
  const Case cases[] = {
      {"DAYNAME", DAYNAME, 1, "Sunday, "},       {"DAYNAME", DAYNAME, 4, "Wednesday, "},
      {"DAYNAME", DAYNAME, 7, "Saturday, "},     {"DAYNAME", DAYNAME, 0, nullptr},
      {"DAYNAME", DAYNAME, 8, nullptr},          {"DAYNAME", DAYNAME, -1, nullptr},
      {"MONTHNAME", MONTHNAME, 1, "January "},   {"MONTHNAME", MONTHNAME, 9, "September "},
      {"MONTHNAME", MONTHNAME, 12, "December "}, {"MONTHNAME", MONTHNAME, 0, nullptr},
      {"MONTHNAME", MONTHNAME, 13, nullptr},     {"DAYSUFFIX", DAYSUFFIX, 1, "st, "},
      {"DAYSUFFIX", DAYSUFFIX, 2, "nd, "},       {"DAYSUFFIX", DAYSUFFIX, 3, "rd, "},
      {"DAYSUFFIX", DAYSUFFIX, 4, "th, "},       {"DAYSUFFIX", DAYSUFFIX, 11, "th, "},
      {"DAYSUFFIX", DAYSUFFIX, 12, "th, "},      {"DAYSUFFIX", DAYSUFFIX, 13, "th, "},
      {"DAYSUFFIX", DAYSUFFIX, 20, "th, "},      {"DAYSUFFIX", DAYSUFFIX, 21, "st, "},
      {"DAYSUFFIX", DAYSUFFIX, 22, "nd, "},      {"DAYSUFFIX", DAYSUFFIX, 23, "rd, "},
      {"DAYSUFFIX", DAYSUFFIX, 24, "th, "},      {"DAYSUFFIX", DAYSUFFIX, 30, "th, "},
      {"DAYSUFFIX", DAYSUFFIX, 31, "st, "},      {"DAYSUFFIX", DAYSUFFIX, 0, nullptr},
      {"DAYSUFFIX", DAYSUFFIX, 32, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.n));
    std::string text = "before";
    c.namer(c.n, text);
    EXPECT_EQ(text, c.want ? c.want : "before");
  }
}

TEST(HeaderNamesTest, LongDateSpellsOutTheDateText) {
  struct Case {
    const char* date;
    const char* want;
  };
  const Case cases[] = {
      {"06-15-1991", "Saturday, June 15th, 1991"},
      {"06-05-1991", "Wednesday, June 5th, 1991"},
      {"01-01-2001", "Monday, January 1st, 2001"},
      {"02-29-2000", "Tuesday, February 29th, 2000"},
      {"10-03-1980", "Friday, October 3rd, 1980"},
      {"11-22-2023", "Wednesday, November 22nd, 2023"},
      {"12-31-2099", "Thursday, December 31st, 2099"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.date);
    EXPECT_EQ(longDate(c.date), c.want);
  }
}

TEST(HeaderNamesTest, ClockTextIsTwelveHourWithLeadingZero) {
  struct Case {
    const char* time;
    const char* want;
  };
  // Hour 0 stays "00" and AM rather than 12; hour 12 is PM, and hours 13–23 lose 12.
  const Case cases[] = {
      {"00:00:00", "00:00:00 AM"}, {"00:30:00", "00:30:00 AM"}, {"01:05:09", "01:05:09 AM"},
      {"11:59:59", "11:59:59 AM"}, {"12:00:00", "12:00:00 PM"}, {"12:59:59", "12:59:59 PM"},
      {"13:00:00", "01:00:00 PM"}, {"13:05:09", "01:05:09 PM"}, {"22:10:00", "10:10:00 PM"},
      {"23:59:59", "11:59:59 PM"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.time);
    EXPECT_EQ(clockText(c.time), c.want);
  }
}

// Everything the header draws, read back at its fixed place and colours.
class HeaderScreenTest : public ::testing::Test {
 protected:
  // The machine starts at 13:05:09, so the clock reads 01:05:09 PM.
  HeaderScreenTest() : m(pc::DateTime{1991, 6, 15, 13, 5, 9, 0}) {}
  // Pixels other than colour 0 outside the clock's cells.
  int outsideClock() {
    // Non-zero pixels on the whole screen minus those inside the clock box (109,25)–(196,40),
    // which is 88 = 11 characters × 8 pixels wide and 16 pixels high.
    return 640 * 480 - countColour(m.fb(), 0, 0, 639, 479, 0) -
           (88 * 16 - countColour(m.fb(), 109, 25, 196, 40, 0));
  }
  TestMachine m;
};

TEST_F(HeaderScreenTest, ShowClockDrawsTheClockOnePixelBelowItsLabel) {
  std::string text;
  SHOWCLOCK(m.pc, text);
  EXPECT_EQ(text, "01:05:09 PM");
  EXPECT_EQ(textAt(m.fb(), 109, 25, 11, 7, 1), "01:05:09 PM");
  EXPECT_EQ(outsideClock(), 0);
}

// SHOWCLOCK hides the pointer while it draws and leaves it as it found it.
TEST_F(HeaderScreenTest, ShowClockLeavesThePointerAsItWas) {
  ASSERT_TRUE(MOUSERESET(m.pc));
  std::string text;
  SHOWCLOCK(m.pc, text);
  // After MOUSERESET the pointer is hidden, and SHOWCLOCK keeps it hidden.
  EXPECT_FALSE(m.pc.mouse().pointerVisible());
  MOUSESHOW(m.pc);
  SHOWCLOCK(m.pc, text);
  // Once shown, the pointer is visible again after drawing.
  EXPECT_TRUE(m.pc.mouse().pointerVisible());
  MOUSEHIDE(m.pc);
  EXPECT_FALSE(m.pc.mouse().pointerVisible());
}

TEST_F(HeaderScreenTest, RefresherRedrawsOnlyWhenTheSecondChanges) {
  ClockRefresher clock;
  // Fills the clock box with colour 3, so any redraw would overwrite it.
  const auto smear = [&] { m.fb().fillRect(109, 25, 196, 40, 3); };
  clock.poll(m.pc);
  EXPECT_EQ(textAt(m.fb(), 109, 25, 11, 7, 1), "01:05:09 PM");

  smear();
  clock.poll(m.pc);
  // The second has not changed, so the box is left as smeared.
  EXPECT_EQ(countColour(m.fb(), 109, 25, 196, 40, 3), 88 * 16) << "redrawn without a new second";

  m.pc.clock().advanceSeconds(1);
  clock.poll(m.pc);
  EXPECT_EQ(textAt(m.fb(), 109, 25, 11, 7, 1), "01:05:10 PM");

  smear();
  // forget drops the remembered second, so the next poll draws even though the time has not
  // changed.
  clock.forget();
  clock.poll(m.pc);
  EXPECT_EQ(textAt(m.fb(), 109, 25, 11, 7, 1), "01:05:10 PM");
}

// The long date overlaps the blank that ends its label, so it must go on after it.
TEST_F(HeaderScreenTest, HeaderDateAndLabelsSitAtTheirPlaces) {
  drawHeaderDate(m.pc);
  EXPECT_EQ(textAt(m.fb(), 235, 24, 5, 15, 1), "Date:");
  EXPECT_EQ(textAt(m.fb(), 280, 24, 25, 7, 1), "Saturday, June 15th, 1991");
  EXPECT_EQ(textAt(m.fb(), 66, 24, 6, 15, 1), "Time: ");
  // Everything above row 24 and below row 39 stays colour 0.
  EXPECT_EQ(countColour(m.fb(), 0, 0, 639, 23, 0), 640 * 24);
  EXPECT_EQ(countColour(m.fb(), 0, 40, 639, 479, 0), 640 * 440);
}

}  // namespace
}  // namespace vant
