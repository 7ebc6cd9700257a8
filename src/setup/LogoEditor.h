#pragma once
#include "common/files/LogoFile.h"
#include "setup/SetupSession.h"

namespace vant::setup {

// Option G: the three 22-character lines of the user's logo, edited in a small window and
// written to ORVLLOGO.IFO only when the user then chooses Save.
class LogoEditor {
 public:
  explicit LogoEditor(SetupSession& session) : s_(session) {}
  void run();

 private:
  void drawWindow();
  void editLines();
  // True for Save, false for Esc.
  bool chooseSave();

  SetupSession& s_;
  files::LogoLines lines_;
};

}  // namespace vant::setup
