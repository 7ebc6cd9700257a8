#pragma once
#include <cstddef>
#include <deque>
#include <string>
#include <variant>

#include "pc/terminal/XtermKeys.h"

namespace vant::pc {

// Text the user pastes (the desktop's clipboard), UTF-8.
struct TerminalPaste {
  std::string utf8;
};

// The mouse on the text screen; rows and columns count from 1.
struct TerminalMouse {
  enum class Kind { Press, Release, Motion, WheelUp, WheelDown };
  Kind kind = Kind::Press;
  int row = 1;
  int column = 1;
  int button = 1;  // 1 left, 2 middle, 3 right; for Motion the buttons held (0: none)
  bool shift = false;
  bool alt = false;
  bool ctrl = false;
};

// Shift+PgUp (+1) and Shift+PgDn (-1): a page back or forward through the lines scrolled off.
struct TerminalScroll {
  int pages = 0;
};

using TerminalEvent = std::variant<TerminalKey, TerminalPaste, TerminalMouse, TerminalScroll>;

// What the window hands a Linux program in front directly, past the PC's keyboard: keys as
// xterm sends them, whatever the layout, pastes, the mouse and the scrollback keys. The
// program's session attaches it while it runs; the window reads attached() to choose.
class TerminalInput {
 public:
  // Far more than anyone types ahead; past it events are dropped, as a full buffer drops keys.
  static constexpr std::size_t kMaxEvents = 1024;

  bool attached() const { return attached_; }
  void setAttached(bool attached) {
    attached_ = attached;
    events_.clear();
  }
  bool push(TerminalEvent event) {
    if (events_.size() >= kMaxEvents) return false;
    events_.push_back(std::move(event));
    return true;
  }
  bool empty() const { return events_.empty(); }
  TerminalEvent pop() {
    TerminalEvent event = std::move(events_.front());
    events_.pop_front();
    return event;
  }

 private:
  bool attached_ = false;
  std::deque<TerminalEvent> events_;
};

// Keeps a terminal input attached for a scope.
class TerminalAttachment {
 public:
  explicit TerminalAttachment(TerminalInput& input) : input_(input) { input_.setAttached(true); }
  ~TerminalAttachment() { input_.setAttached(false); }
  TerminalAttachment(const TerminalAttachment&) = delete;
  TerminalAttachment& operator=(const TerminalAttachment&) = delete;

 private:
  TerminalInput& input_;
};

}  // namespace vant::pc
