#pragma once
#include <string>
#include <string_view>

#include "pc/terminal/TerminalInput.h"
#include "pc/terminal/XtermKeys.h"

namespace vant::pc {

// A text screen that is a terminal: what it sends a program for the user's keys, pastes and
// mouse, following the modes the program has set, and the lines that scrolled off its top.
class TerminalSide {
 public:
  virtual ~TerminalSide() = default;

  virtual std::string terminalKeyBytes(const TerminalKey& key) = 0;
  // Pasted text as the program gets it: line breaks as Enter, between the bracketed-paste
  // marks when the program has asked for them.
  virtual std::string pasteBytes(std::string_view utf8) = 0;
  // Whether the program has asked for the mouse (xterm's modes 1000, 1002, 1003).
  virtual bool wantsMouse() const = 0;
  virtual std::string mouseBytes(const TerminalMouse& mouse) = 0;

  // Shows older lines (positive) or newer ones; 0 lines back is the live screen.
  virtual void scrollView(int lines) = 0;
  virtual int linesBack() const = 0;
  virtual void showLive() { scrollView(-linesBack()); }

  // The cells from one to the other (reading order, either way round) are selected and shown
  // so; a selection of no cells clears it. The selected text, UTF-8, lines ending in "\n".
  virtual void select(int fromRow, int fromColumn, int toRow, int toColumn) = 0;
  virtual void clearSelection() = 0;
  virtual std::string selectedText() const = 0;
};

}  // namespace vant::pc
