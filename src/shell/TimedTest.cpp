/*
 * Decides on each selection-loop pass whether the timed application loaded by read is due, and
 * builds its launch line. A raised flag lets test go on to the date check even when the clock no
 * longer matches. Every path past that check lowers the flag, so one flag serves one check.
 */
#include "shell/TimedTest.h"

#include "common/machine/Keys.h"
#include "common/machine/TimeTexts.h"
#include "common/screen/HeaderLine.h"

namespace vant::shell {

void TimedTest::read(const std::filesystem::path& dir) {
  app_ = files::readTimedApp(dir);
  flag_ = false;
}

bool TimedTest::timeMatches(std::string_view clockText) const {
  if (!app_) return false;
  std::string time = app_->runTime + " " + app_->halfOfDay;
  // Example: runTime "12:15:00" with AM becomes "00:15:00 AM".
  if (app_->halfOfDay == "AM" && time.starts_with("12")) time.replace(0, 2, "00");
  return time == clockText;
}

bool dueOn(const files::TimedApp& app, std::string_view dateText) {
  if (app.runDate.empty()) {
    const int day = WEEKDAY(dateText);
    return day >= 1 && app.weekdayFlags[static_cast<std::size_t>(day - 1)] == "Yes";
  }
  // A dated application compares against the first six characters plus the last two, that is
  // "mm-dd-" and the year's final two digits.
  if (dateText.size() < 8) return false;
  return std::string(dateText.substr(0, 6)) + std::string(dateText.substr(dateText.size() - 2)) ==
         app.runDate;
}

std::optional<files::AppLine> TimedTest::test(pc::VirtualPc& pc) {
  if (!app_) return std::nullopt;
  if (!timeMatches(clockText(timeText(pc))) && !flag_) return std::nullopt;
  if (!dueOn(*app_, dateText(pc))) {
    flag_ = false;
    WAITTICKS(pc, 20);
    return std::nullopt;
  }
  flag_ = false;
  while (timeMatches(clockText(timeText(pc)))) WAITTICKS(pc, 1);
  files::AppLine line;
  line.drive = app_->drive;
  line.directory = app_->directory;
  line.runFile = app_->runFile;
  line.accessCode = "B";
  line.password = "nocode";
  return line;
}

}  // namespace vant::shell
