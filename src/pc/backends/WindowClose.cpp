/*
 * Decides whether a window close ends the run: at once, or with a Linux program in front only at a
 * second close within kAnswerTime, the title showing the pending question.
 */
#include "pc/backends/WindowClose.h"

namespace vant::pc {

void WindowClose::programInFront(std::string_view name, bool linux) {
  name_ = name;
  linux_ = linux;
  askedAt_.reset();
}

bool WindowClose::closeRequested(Clock::time_point now) {
  if (!linux_ || (askedAt_ && now - *askedAt_ <= kAnswerTime)) return true;
  askedAt_ = now;
  return false;
}

bool WindowClose::expire(Clock::time_point now) {
  if (!askedAt_ || now - *askedAt_ <= kAnswerTime) return false;
  askedAt_.reset();
  return true;
}

std::string WindowClose::title() const {
  if (askedAt_) return "Close again to end " + name_;
  return name_.empty() ? "Orvaldex VANT" : "Orvaldex VANT \u2014 " + name_;
}

}  // namespace vant::pc
