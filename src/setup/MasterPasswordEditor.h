#pragma once
#include <string>

#include "common/files/MasterFile.h"
#include "setup/SetupSession.h"

namespace vant::setup {

// Option H: the icon selection screen, then the fifty master passwords one at a time with their
// logging mark and the icons each opens. Only F1 (Save) writes MASTER.DAT; Esc in the editor
// drops every change and goes back to the icon screen.
//
// A stored password is never shown: its field holds a row of asterisks, and leaving that row
// as it is keeps the stored hash. Typing replaces it; the files layer hashes it on Save.
class MasterPasswordEditor {
 public:
  explicit MasterPasswordEditor(SetupSession& session) : s_(session) {}
  void run();

 private:
  enum class Outcome { Saved, Dropped };
  void load();
  Outcome edit();
  void drawScreen();
  void showPassword();
  void blankOut();
  void drawFlagRow(int row, bool highlighted);
  // Edits password p's field; the key that ended it.
  std::string editField();
  // The options box; Up from its first row or Down from its last gives the field again.
  std::string options();
  void help();
  std::string fieldText() const;

  SetupSession& s_;
  files::MasterList list_;
  files::MasterList stored_;
  bool shortened_ = false;
  int p_ = 1;
  int row_ = 0;
};

}  // namespace vant::setup
