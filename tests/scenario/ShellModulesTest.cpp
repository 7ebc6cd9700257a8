// The menu's own modules on a virtual clock: the timed application, the screen blanker, the
// calculator on F6 and the system status screen on F7.
#include <gtest/gtest.h>

#include <regex>

#include "ShellRun.h"
#include "common/files/TimeFile.h"
#include "common/files/TimedAppFile.h"

namespace vant {
namespace {

using testing::ShellRun;

// Where a text starts on a .txt snap: row and column, 1-based; {0, 0} when it is not there.
std::pair<int, int> find(const std::vector<std::string>& rows, std::string_view text) {
  for (std::size_t r = 1; r < rows.size(); ++r) {
    if (const auto c = rows[r].find(text); c != std::string::npos)
      return {static_cast<int>(r), static_cast<int>(c) + 1};
  }
  return {0, 0};
}

std::string cells(const std::string& row, int column, int count) {
  return column - 1 < static_cast<int>(row.size()) ? row.substr(column - 1, count) : "";
}

class ShellModulesTest : public ShellRun {
 protected:
  // Runs "touch timed.ran" in C:\VANT at the time; all weekdays "No " but yesDay (1 = Sunday).
  void writeTimedApp(std::string time, std::string half, int yesDay, std::string date = "") {
    files::TimedApp app{
        std::move(time), std::move(half), std::move(date), "C:", "VANT", "touch timed.ran", {}};
    app.weekdayFlags.fill("No ");
    if (yesDay > 0) app.weekdayFlags[static_cast<std::size_t>(yesDay - 1)] = "Yes";
    ASSERT_TRUE(files::writeTimedApp(install(), app));
  }
  bool timedAppRan() const { return std::filesystem::exists(install() / "timed.ran"); }
};

TEST_F(ShellModulesTest, TimedApplicationRunsOnItsDayOrDateAtItsTime) {
  struct Case {
    std::string name;
    std::string time, half;
    int yesDay;
    std::string date;
    std::string clock;
    bool runs;
  };
  // 2026-12-12 is a Saturday; the 13th a Sunday.
  const Case cases[] = {
      {"weekly on a Yes day", "10:00:03", "AM", 7, "", "2026-12-12 10:00:00", true},
      {"weekly on a No day", "10:00:03", "AM", 1, "", "2026-12-12 10:00:00", false},
      {"on its date whatever the flags", "10:00:03", "AM", 0, "12-12-26", "2026-12-12 10:00:00",
       true},
      {"12 AM runs just after midnight", "12:00:02", "AM", 1, "", "2026-12-12 23:59:58", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove(install() / "timed.ran");
    writeTimedApp(c.time, c.half, c.yesDay, c.date);
    const auto r = run({"wait 8", snap("after.png")}, "--clock '" + c.clock + "'");
    EXPECT_EQ(r.status, 0) << r.errors;
    EXPECT_EQ(timedAppRan(), c.runs);
    // Either way the menu is there afterwards (after a run, on its way back).
    EXPECT_TRUE(testing::showsTitles(snapImage("after.png"), 1));
  }
}

TEST_F(ShellModulesTest, BlankerMovesItsBoxAndAKeyEndsItWithoutActing) {
  ASSERT_TRUE(files::writeBlankingDelay(install(), 5));
  // Esc ends the blanking only: the menu does not exit.
  const auto r =
      run({"wait 7", snap("blank1.txt"), snap("blank1.png"), "wait 5", snap("blank2.txt"), "wait 5",
           snap("blank3.txt"), "key Esc", snap("back.png")});
  EXPECT_EQ(r.status, 0) << r.errors;
  const auto first = snapRows("blank1.txt");
  const auto [row, column] = find(first, "=< Time:10:00:07 AM >=");
  ASSERT_NE(row, 0) << "the clock line of the box";
  EXPECT_EQ(cells(first[row - 3], column, 22), "Orvaldex VANT (tm) V.2");
  // Nothing else on the screen: the box's frame is all that is not black.
  const auto blank = snapImage("blank1.png");
  EXPECT_EQ(blank.inkIn(0, 0, 639, 479, 0), (std::set<int>{4, 7, 8, 15}));
  // The box moves every 5 seconds.
  const auto second = find(snapRows("blank2.txt"), "=< Time:10:00:12 AM >=");
  const auto third = find(snapRows("blank3.txt"), "=< Time:10:00:17 AM >=");
  ASSERT_NE(second.first, 0);
  ASSERT_NE(third.first, 0);
  EXPECT_TRUE(second != std::make_pair(row, column) || third != second);
  EXPECT_TRUE(testing::showsTitles(snapImage("back.png"), 1));
}

TEST_F(ShellModulesTest, TimePassingWhileBlankedRebuildsTheScreenAndLaunches) {
  ASSERT_TRUE(files::writeBlankingDelay(install(), 5));
  writeTimedApp("10:00:12", "AM", 7);
  const auto r = run({"wait 9", snap("blank.txt"), "wait 10", snap("after.png")});
  EXPECT_EQ(r.status, 0) << r.errors;
  EXPECT_NE(find(snapRows("blank.txt"), "=< Time:10:00:09 AM >=").first, 0);
  EXPECT_TRUE(timedAppRan());
  EXPECT_TRUE(testing::showsTitles(snapImage("after.png"), 1));
}

TEST_F(ShellModulesTest, CalculatorOnF6) {
  const auto r = run({"key F6", "type 5+3*", snap("calc.txt"), "key Esc", snap("back.png")});
  EXPECT_EQ(r.status, 0) << r.errors;
  const auto rows = snapRows("calc.txt");
  EXPECT_EQ(cells(rows[20], 53, 15), "          3.00*");
  EXPECT_EQ(cells(rows[21], 53, 15), "         15.00=");
  EXPECT_TRUE(testing::showsTitles(snapImage("back.png"), 1));
}

TEST_F(ShellModulesTest, StatusScreenOnF7ListsTheMachineAndEveryDrive) {
  std::filesystem::create_directories(scratch("d"));
  std::filesystem::create_directories(scratch("f"));
  const auto r =
      run({"key F7", snap("page1.txt"), snap("page1.png"), "key x", snap("page2.txt"),
           snap("page2.png"), "expect-no-file VER.DAT", "key x", snap("back.png")},
          "--drive 'D=" + scratch("d").string() + "' --drive 'F=" + scratch("f").string() + "'");
  EXPECT_EQ(r.status, 0) << r.errors;
  const auto page1 = snapRows("page1.txt");
  EXPECT_TRUE(testing::showsCells(snapImage("page1.png"), "Current System Status", 220, 65, 0, 4));
  EXPECT_TRUE(testing::showsCells(snapImage("page1.png"), "  Press <ANY-KEY> to Continue.  ", 190,
                                  417, 0, 4));
  const std::pair<int, std::string> values[] = {
      {7, "Saturday, December 12th, 2026"},
      {9, "AT, XT286, or PS/2 Model 50 or 60"},
      {10, "386"},
      {11, "640 Kb"},
      {14, "4"},
      {15, "VGA adapter/color monitor"},
      {16, "256 Kb"},
      {20, "Yes"},
      {24, "Orvaldex VANT DOS Version 2.0"},
  };
  for (const auto& [row, value] : values) {
    EXPECT_EQ(cells(page1[row], 30, static_cast<int>(value.size())), value) << "row " << row;
  }
  EXPECT_EQ(cells(page1[16], 8, 22), "    EGA Video Memory: ");
  EXPECT_TRUE(std::regex_match(cells(page1[8], 30, 15), std::regex(R"(10:00:0\d:\d\d  AM)")))
      << page1[8];

  const auto page2 = snapRows("page2.txt");
  EXPECT_TRUE(testing::showsCells(snapImage("page2.png"), " Current Drive Status ", 220, 65, 0, 4));
  const std::pair<int, char> drives[] = {{7, 'C'}, {8, 'D'}, {10, 'F'}};
  for (const auto& [row, letter] : drives) {
    SCOPED_TRACE(letter);
    EXPECT_EQ(cells(page2[row], 8, 22), std::string("    Drive ") + letter + " Capacity:");
    EXPECT_TRUE(std::regex_match(cells(page2[row], 30, 13), std::regex(R"(\d+ *)")));
    EXPECT_EQ(cells(page2[row], 43, 11), "Free Space:");
    EXPECT_TRUE(std::regex_match(cells(page2[row], 55, 10), std::regex(R"(\d+ *)")));
  }
  EXPECT_EQ(cells(page2[9], 8, 60), std::string(60, ' ')) << "no drive E";
  EXPECT_TRUE(testing::showsTitles(snapImage("back.png"), 1));
}

}  // namespace
}  // namespace vant
