#pragma once
// One connection to the X server that sees what a program does to the screen: top-level windows
// being mapped (MapNotify on the root) and drawing (XDamage on the root, which covers every
// window), each timed when it arrives. Waits block on the connection: nothing is polled.
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>

#include <chrono>
#include <optional>
#include <string>

#include "Box.h"

namespace vant::bench {

using Clock = std::chrono::steady_clock;

// A top-level window and where it is on the screen.
struct WindowBox {
  Window id = 0;
  Box box;
};

class XWatch {
 public:
  // The display named by DISPLAY. error() tells why it is unusable.
  XWatch();
  ~XWatch();
  XWatch(const XWatch&) = delete;
  XWatch& operator=(const XWatch&) = delete;

  const std::string& error() const { return error_; }
  Display* display() const { return display_; }

  // The first top-level window mapped before the deadline, and when its MapNotify came.
  std::optional<std::pair<WindowBox, Clock::time_point>> waitForMap(Clock::time_point deadline);
  // Damage inside the watched window from now on counts; drawing elsewhere is ignored.
  void watch(const WindowBox& window) { watched_ = window; }
  // Blocks until damage to the watched window arrives or the deadline passes; then takes every
  // event already queued. The result is when the last of that damage arrived.
  std::optional<Clock::time_point> nextDamage(Clock::time_point deadline);
  // Takes the events queued now, without waiting.
  void drain();
  // The key code of an X keysym name ("Next", "Down"), or 0.
  KeyCode keyCode(const std::string& keysym) const;
  // The key pressed and released through XTest, sent at once.
  void sendKey(KeyCode code);
  void focus(Window window);

 private:
  // Whether the event is damage to the watched window; notes a map.
  bool handle(const XEvent& event);
  bool waitReadable(Clock::time_point deadline);

  Display* display_ = nullptr;
  Window root_ = 0;
  Damage damage_ = 0;
  int damageEventBase_ = 0;
  WindowBox watched_;
  std::optional<Window> mapped_;
  std::string error_;
};

}  // namespace vant::bench
