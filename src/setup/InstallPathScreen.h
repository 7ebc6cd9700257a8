#pragma once
#include "common/files/ConfigFile.h"
#include "setup/SetupSession.h"

namespace vant::setup {

// Option L: the drive and directory the system is installed in, items 1 and 2 of CONFIG.IFO.
// Change edits them on the screen; only Save writes the file, and only with a drive the machine
// has, so that the menu's own start-up check never meets a drive it must refuse.
class InstallPathScreen {
 public:
  explicit InstallPathScreen(SetupSession& session) : s_(session) {}
  void run();

 private:
  void showValues();
  void drawButtons();
  void change();

  SetupSession& s_;
  files::InstallConfig config_;
};

}  // namespace vant::setup
