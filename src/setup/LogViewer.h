#pragma once
#include <string>
#include <vector>

#include "setup/SetupSession.h"

namespace vant::setup {

// The viewer's movement keys.
enum class LogMove { Up, Down, PgUp, PgDn, Home, End };

// The first line of the page after a move, for a log of count lines; a page shows 15. PgDn
// moves 14 (the last line stays in sight) and PgUp 15.
int logFirstAfter(LogMove move, int first, int count);
// The page a log opens on: its last 15 lines.
int logFirstAtOpen(int count);

// Option J: MASTER.LOG, 15 lines at a time, opened at its end. The lines are shown as the menu
// writes them: the number of the password used, never the password.
class LogViewer {
 public:
  explicit LogViewer(SetupSession& session) : s_(session) {}
  void run();

 private:
  void drawWindow();
  void showEmpty();
  void page();
  void drawButtons();

  SetupSession& s_;
  std::vector<std::string> lines_;
  int first_ = 1;
};

}  // namespace vant::setup
