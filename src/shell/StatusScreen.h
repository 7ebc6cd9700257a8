#pragma once
#include <string>
#include <string_view>

#include "common/machine/MousePointer.h"
#include "common/screen/HeaderLine.h"
#include "pc/VirtualPc.h"

namespace vant::shell {

// VGAINFOR: the two-page report over the main screen, "Current System Status" (the machine,
// its memory, display, ports, mouse and system version, with a running time) and "Current
// Drive Status" (capacity and free space of the drives from C: on). Each page waits for a key
// or a left click.
class StatusScreen {
 public:
  // versionLine is the caller's: the line of the last call, shown again when the version
  // report cannot be made this time.
  StatusScreen(pc::VirtualPc& pc, MousePointer& pointer, ClockRefresher& clock,
               std::string& versionLine)
      : pc_(pc), pointer_(pointer), clock_(clock), versionLine_(versionLine) {}

  void run();

 private:
  pc::Framebuffer& fb() { return pc_.video().framebuffer(); }
  void systemPage();
  void drivePage();
  void drawPanel(std::string_view title);
  void drawRow(int row, std::string_view label, std::string_view value);
  void readVersionLine();
  // Until a key or a left click; with a running time on row 8 while it waits (page 1).
  void waitForKeyOrClick(bool runningTime);

  pc::VirtualPc& pc_;
  MousePointer& pointer_;
  ClockRefresher& clock_;
  std::string& versionLine_;
};

// The running time of page 1 from a TIMESTAMP text "hh:mm:ss:cc": "12:30:15:40  PM",
// "1:05:00:00  PM", "00:10:00:00  AM"; blank-padded to 15 so a shorter one covers a longer.
std::string runningTime(std::string_view stamp);

// The name of a machine-model byte of the system ROM.
std::string_view machineModelName(int modelByte);

// The display name of a DISPLAYTYPE code; "" for none.
std::string_view displayName(int code);

}  // namespace vant::shell
