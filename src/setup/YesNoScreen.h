#pragma once
#include "setup/SetupSession.h"

namespace vant::setup {

// The eight options that ask one Yes/No question and then create, rewrite or delete a file:
// A, B, C (password protection of the Esc exit, setup and the editor), D (tree update at start),
// E (screen blanking and its delay), F (opening page), I (icon passwords gone), K (log gone).
// Nothing is written until the question is answered; only Y or N answers it.
class YesNoScreen {
 public:
  YesNoScreen(SetupSession& session, char letter) : s_(session), letter_(letter) {}
  void run();

 private:
  bool ask();
  void protect(bool yes);
  void blanking(bool yes);
  void openingScreen(bool yes);

  SetupSession& s_;
  char letter_;
};

}  // namespace vant::setup
