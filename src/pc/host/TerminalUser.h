#pragma once
#include <string>

#include "pc/Backend.h"
#include "pc/terminal/TerminalInput.h"
#include "pc/terminal/TerminalSide.h"

namespace vant::pc {

// The user at a Linux program's terminal, as with xterm: keys and pastes go to the program
// and bring the live screen back; Shift+PgUp/PgDn and the wheel scroll back (the wheel goes to
// a program that asked for the mouse); a drag with the left button selects text and copies it
// to the clipboard, the middle button pastes it (with Shift, also for a program that has the
// mouse).
class TerminalUser {
 public:
  TerminalUser(TerminalSide& terminal, Backend& backend) : terminal_(terminal), backend_(backend) {}
  // What comes after the program sees the live screen.
  ~TerminalUser() {
    terminal_.clearSelection();
    terminal_.showLive();
  }
  TerminalUser(const TerminalUser&) = delete;
  TerminalUser& operator=(const TerminalUser&) = delete;
  // The bytes the event sends the program ("" for none).
  std::string handle(const TerminalEvent& event);

  static constexpr int kWheelLines = 3;

 private:
  std::string handleMouse(const TerminalMouse& mouse);
  std::string paste(std::string_view utf8);

  TerminalSide& terminal_;
  Backend& backend_;
  bool selecting_ = false;
  bool selected_ = false;
  int anchorRow_ = 0, anchorColumn_ = 0;
};

}  // namespace vant::pc
