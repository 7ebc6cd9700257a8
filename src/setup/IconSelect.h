#pragma once
#include "common/files/MasterFile.h"
#include "setup/SetupSession.h"

namespace vant::setup {

// The first screen of option H: which function-key icons ask for a password. Space toggles the
// selected icon's flag in the working list; nothing is written here.
class IconSelect {
 public:
  IconSelect(SetupSession& session, files::MasterList& list, bool shortened)
      : s_(session), list_(list), shortened_(shortened) {}
  // True when the user goes on to the passwords (Enter), false when option H ends (Esc).
  bool run();

 private:
  void draw();
  void drawFlags();
  void highlight(bool on);

  SetupSession& s_;
  files::MasterList& list_;
  bool shortened_;
  int selected_ = 1;
};

// "Yes" for a flag of 1, "No " for 0; any other value shows as "No ".
std::string_view flagText(int flag);
// 0 and 1 swap; any other value stays.
int toggled(int flag);

}  // namespace vant::setup
