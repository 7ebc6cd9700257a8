#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "common/files/PageFile.h"
#include "common/files/TimedAppFile.h"
#include "pc/VirtualPc.h"

namespace vant::shell {

// The timed application of TIME_EXE.DAT: the one application the menu starts by itself, at
// its time on its date or on its flagged weekdays. The selection loop tests it once a pass;
// the screen blanker watches for its time and raises the timed flag.
class TimedTest {
 public:
  // Reads TIME_EXE.DAT (no file: no timed application); the timed flag goes down.
  void read(const std::filesystem::path& dir);

  // Whether the clock text ("00:30:00 AM") is the application's time. 12 AM is the hour after
  // midnight, which the clock shows as 00.
  bool timeMatches(std::string_view clockText) const;
  // The blanker saw the time.
  void raiseFlag() { flag_ = true; }

  // One pass of the selection loop: the line to launch when the application is due now.
  // When its time matched but the day did not, waits 20 ticks so that the second is not
  // tested again. When it is due, waits for the second to pass first: the menu that the
  // launch starts again must not find its time once more.
  std::optional<files::AppLine> test(pc::VirtualPc& pc);

 private:
  std::optional<files::TimedApp> app_;
  bool flag_ = false;
};

// Whether the application is due on the date (mm-dd-yyyy): on its date when it has one,
// else on the weekdays flagged "Yes".
bool dueOn(const files::TimedApp& app, std::string_view dateText);

}  // namespace vant::shell
