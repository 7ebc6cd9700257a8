// The texts of the system status screen that come from numbers: the running time and the names.
#include <gtest/gtest.h>

#include "shell/StatusScreen.h"

namespace vant::shell {
namespace {

TEST(StatusScreenTexts, RunningTimeOnTheTwelveHourClock) {
  struct Case {
    const char* stamp;
    const char* shown;
  };
  const Case cases[] = {
      {"12:30:15:40", "12:30:15:40  PM"},
      // A shorter time still covers all 15 cells.
      {"13:05:00:00", "1:05:00:00  PM "},
      {"00:10:00:00", "00:10:00:00  AM"},
      {"11:59:59:99", "11:59:59:99  AM"},
      {"23:00:00:05", "11:00:00:05  PM"},
  };
  for (const Case& c : cases) EXPECT_EQ(runningTime(c.stamp), c.shown) << c.stamp;
}

TEST(StatusScreenTexts, ModelAndDisplayNames) {
  EXPECT_EQ(machineModelName(255), "PC");
  EXPECT_EQ(machineModelName(252), "AT, XT286, or PS/2 Model 50 or 60");
  EXPECT_EQ(machineModelName(248), "PS/2 Model 80");
  EXPECT_EQ(machineModelName(247), "Unknown");
  EXPECT_EQ(displayName(1), "Monochrome adapter");
  EXPECT_EQ(displayName(7), "VGA adapter/color monitor");
  EXPECT_EQ(displayName(11), "IBM 8514/A adapter");
  EXPECT_EQ(displayName(12), "");
}

}  // namespace
}  // namespace vant::shell
