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

// The cells that follow a label one blank after it, on the first row that holds the label
// (the snap's lines are UTF-8, so columns are found by the label, not counted).
std::string valueAfter(const std::vector<std::string>& rows, std::string_view label,
                       std::size_t count) {
  for (const std::string& row : rows) {
    if (const auto at = row.find(label); at != std::string::npos)
      return row.substr(std::min(row.size(), at + label.size() + 1), count);
  }
  return "<no " + std::string(label) + ">";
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
  // Back at 10:00:13, the menu blanks again 5 seconds later: look before that.
  const auto r = run({"wait 9", snap("blank.txt"), "wait 6", snap("after.png")});
  EXPECT_EQ(r.status, 0) << r.errors;
  EXPECT_NE(find(snapRows("blank.txt"), "=< Time:10:00:09 AM >=").first, 0);
  EXPECT_TRUE(timedAppRan());
  EXPECT_TRUE(testing::showsTitles(snapImage("after.png"), 1));
}

TEST_F(ShellModulesTest, CalculatorOnF6) {
  const auto r = run({"key F6", "type 5+3*", snap("calc.txt"), "key Esc", snap("back.png")});
  EXPECT_EQ(r.status, 0) << r.errors;
  const auto rows = snapRows("calc.txt");
  // Cells of other glyphs to the left may take more than a byte on the snap's lines.
  EXPECT_NE(rows[20].find("          3.00*"), std::string::npos) << rows[20];
  EXPECT_NE(rows[21].find("         15.00="), std::string::npos) << rows[21];
  EXPECT_TRUE(testing::showsTitles(snapImage("back.png"), 1));
}

TEST_F(ShellModulesTest, StatusScreenOnF7ShowsTheMachineThenTheDrives) {
  const auto r = run({"key F7", snap("page1.txt"), snap("page1.png"), "key x", snap("page2.txt"),
                      snap("page2.png"), "expect-no-file VER.DAT", "key x", snap("back.png")});
  EXPECT_EQ(r.status, 0) << r.errors;
  const auto page1 = snapRows("page1.txt");
  const auto image1 = snapImage("page1.png");
  EXPECT_TRUE(testing::showsCells(image1, "Current System Status", 220, 65, 0, 4));
  EXPECT_TRUE(testing::showsCells(image1, "  Press <ANY-KEY> to Continue.  ", 190, 417, 0, 4));
  const std::pair<std::string, std::string> values[] = {
      {"         System Date:", "Saturday, December 12th, 2026"},
      {"           System ID:", "AT, XT286, or PS/2 Model 50 or 60"},
      {"            CPU Type:", "386"},
      {"          CPU Memory:", "640 Kb"},
      {"     EMS Version No#:", "4"},
      {"        Monitor Type:", "VGA adapter/color monitor"},
      {"    EGA Video Memory:", "256 Kb"},
      {"     Mouse Installed:", "Yes"},
      {"         DOS Version:", "Orvaldex VANT DOS Version 2.0"},
  };
  for (const auto& [label, value] : values) {
    EXPECT_EQ(valueAfter(page1, label, value.size()), value) << label;
  }
  EXPECT_TRUE(std::regex_match(valueAfter(page1, "         System Time:", 15),
                               std::regex(R"(10:00:0\d:\d\d  AM)")));

  const auto page2 = snapRows("page2.txt");
  EXPECT_TRUE(testing::showsCells(snapImage("page2.png"), " Current Drive Status ", 220, 65, 0, 4));
  const std::string capacity = valueAfter(page2, "    Drive C Capacity:", 12);
  EXPECT_TRUE(std::regex_match(capacity, std::regex(R"(\d+ *)"))) << capacity;
  EXPECT_TRUE(testing::showsTitles(snapImage("back.png"), 1));
}

}  // namespace
}  // namespace vant
