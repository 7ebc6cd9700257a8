// The timed test of the selection loop: when the timed application is due, and how long a
// pass that is not due waits.
#include <gtest/gtest.h>

#include "ScratchFolder.h"
#include "TestMachine.h"
#include "common/files/TimedAppFile.h"
#include "common/machine/TimeTexts.h"
#include "common/screen/HeaderLine.h"
#include "shell/TimedTest.h"

namespace vant::shell {
namespace {

// Runs "touch timed.ran" in VANT on C:, with every weekday flag "No " except day yesDay (1 to 7),
// which is "Yes"; 0 leaves no Yes day.
files::TimedApp weekly(std::string time, std::string half, int yesDay) {
  files::TimedApp app{std::move(time), std::move(half), "", "C:", "VANT", "touch timed.ran", {}};
  app.weekdayFlags.fill("No ");
  if (yesDay > 0) app.weekdayFlags[static_cast<std::size_t>(yesDay - 1)] = "Yes";
  return app;
}

TEST(TimedApplication, DueAtItsTimeOnItsDayOrDate) {
  files::testing::ScratchFolder folder;
  // With no Yes day, dated can fire only through its run date.
  files::TimedApp dated = weekly("10:00:00", "AM", 0);
  dated.runDate = "12-12-26";
  files::TimedApp datedElsewhere = dated;
  datedElsewhere.runDate = "12-13-26";
  struct Case {
    const char* name;
    files::TimedApp app;
    pc::DateTime now;
    bool launches;
  };
  // 2026-12-12 is a Saturday (weekday 7).
  const Case cases[] = {
      {"a Yes day at its time", weekly("10:00:00", "AM", 7), {2026, 12, 12, 10, 0, 0, 0}, true},
      {"a No day at its time", weekly("10:00:00", "AM", 1), {2026, 12, 12, 10, 0, 0, 0}, false},
      {"a Yes day at another second",
       weekly("10:00:00", "AM", 7),
       {2026, 12, 12, 10, 0, 1, 0},
       false},
      {"PM is the afternoon", weekly("10:00:00", "PM", 7), {2026, 12, 12, 22, 0, 0, 0}, true},
      {"its date whatever the flags", dated, {2026, 12, 12, 10, 0, 0, 0}, true},
      {"another date", datedElsewhere, {2026, 12, 12, 10, 0, 0, 0}, false},
      {"12 AM is just after midnight",
       weekly("12:00:30", "AM", 1),
       {2026, 12, 13, 0, 0, 30, 0},
       true},
      {"12 PM is noon", weekly("12:00:00", "PM", 7), {2026, 12, 12, 12, 0, 0, 0}, true},
      {"12 AM is not noon", weekly("12:00:00", "AM", 7), {2026, 12, 12, 12, 0, 0, 0}, false},
  };
  // Each case writes the file, then builds a machine at the case's moment and a fresh TimedTest
  // that reads it, so nothing carries over between cases.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(files::writeTimedApp(folder.path(), c.app));
    vant::testing::TestMachine m(c.now);
    TimedTest timed;
    timed.read(folder.path());
    const auto line = timed.test(m.pc);
    ASSERT_EQ(line.has_value(), c.launches);
    if (line) {
      EXPECT_EQ(line->drive, "C:");
      EXPECT_EQ(line->directory, "VANT");
      EXPECT_EQ(line->runFile, "touch timed.ran");
      // The launched line carries access code "B" and no title.
      EXPECT_EQ(line->accessCode, "B");
      EXPECT_EQ(line->title, "");
      // It hands over only once its second is past, so the menu it restarts cannot fire again.
      EXPECT_FALSE(timed.timeMatches(clockText(timeText(m.pc))));
      EXPECT_FALSE(timed.test(m.pc).has_value());
    }
  }
}

TEST(TimedApplication, OnlyAMatchedTimeWaitsAndTheFlagStandsForIt) {
  files::testing::ScratchFolder folder;
  ASSERT_TRUE(files::writeTimedApp(folder.path(), weekly("10:00:00", "AM", 1)));
  struct Case {
    const char* name;
    pc::DateTime now;
    bool flag;
    std::uint32_t ticksWaited;
  };
  // At 10:00:05 the time does not match and the test returns at once. At 10:00:00 on a Saturday,
  // with only Sunday set to Yes, it waits 20 ticks and launches nothing. A raised flag is tested
  // as a match even at 10:00:05, so it waits 20 ticks as well.
  const Case cases[] = {
      {"another time: no wait", {2026, 12, 12, 10, 0, 5, 0}, false, 0},
      {"its time on a No day: 20 ticks", {2026, 12, 12, 10, 0, 0, 0}, false, 20},
      {"the blanker saw the time: tested as a match", {2026, 12, 12, 10, 0, 5, 0}, true, 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    vant::testing::TestMachine m(c.now);
    TimedTest timed;
    timed.read(folder.path());
    if (c.flag) timed.raiseFlag();
    // The virtual clock moves only when the test waits, so the tick difference is the wait.
    const std::uint32_t before = m.pc.clock().ticks();
    EXPECT_FALSE(timed.test(m.pc).has_value());
    EXPECT_EQ(m.pc.clock().ticks() - before, c.ticksWaited);
    // The flag is down after a pass that did not launch.
    const std::uint32_t again = m.pc.clock().ticks();
    // Only the flagged case is retested: its time does not match, so a zero wait shows the flag no
    // longer counts. The unflagged 10:00:00 case would wait again.
    if (c.flag) timed.test(m.pc);
    EXPECT_EQ(m.pc.clock().ticks() - again, 0u);
  }
}

TEST(TimedApplication, NoFileNoApplication) {
  files::testing::ScratchFolder folder;
  vant::testing::TestMachine m({2026, 12, 12, 10, 0, 0, 0});
  TimedTest timed;
  timed.read(folder.path());
  // Without a file there is nothing to match, and even a raised flag launches nothing.
  EXPECT_FALSE(timed.timeMatches("10:00:00 AM"));
  timed.raiseFlag();
  EXPECT_FALSE(timed.test(m.pc).has_value());
}

}  // namespace
}  // namespace vant::shell
