#pragma once
#include <SDL.h>

#include <atomic>

namespace vant::pc {

// Notes the loss of the X connection under the window (the server ended, or the window was
// killed), which Xlib would answer by ending vant at once with status 1 and a dump, leaving the
// programs vant started without their hang-up. With the loss noted, the run ends at its next
// poll as when the window is closed.
class DisplayLoss {
 public:
  DisplayLoss() = default;
  DisplayLoss(const DisplayLoss&) = delete;
  DisplayLoss& operator=(const DisplayLoss&) = delete;

  // Watches the connection of window, when it is an X window; must outlive the display.
  void watch(SDL_Window* window);
  bool happened() const { return lost_.load(std::memory_order_relaxed); }

 private:
  std::atomic<bool> lost_{false};
};

}  // namespace vant::pc
