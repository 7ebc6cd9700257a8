#pragma once
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace vant::pc {

// What closing the window does, and the title that says so. Closing ends the run at once,
// unless a Linux program is in front: then the first close only asks, in the title, and a
// second close within five seconds ends the run (and the program with it).
class WindowClose {
 public:
  using Clock = std::chrono::steady_clock;
  static constexpr std::chrono::seconds kAnswerTime{5};

  // The program in front: a program of the PC, a Linux program, or none ("", the prompt).
  void programInFront(std::string_view name, bool linux);
  // A close of the window at `now`; true when the run is to end.
  bool closeRequested(Clock::time_point now);
  // Drops a question unanswered for too long; true when the title has changed.
  bool expire(Clock::time_point now);
  std::string title() const;

 private:
  std::string name_;
  bool linux_ = false;
  std::optional<Clock::time_point> askedAt_;
};

}  // namespace vant::pc
