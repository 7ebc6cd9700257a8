#pragma once
#include <chrono>
#include <optional>

#include "pc/RunStopped.h"

namespace vant::pc {

// --timeout: real time from the start of the run, whatever clock the PC keeps.
class TimeLimit {
 public:
  explicit TimeLimit(std::optional<double> seconds) : seconds_(seconds) {}

  // Throws RunStopped (status 3) once the time has run out.
  void check() const {
    if (!seconds_) return;
    const auto elapsed = std::chrono::duration<double>(SteadyClock::now() - started_).count();
    if (elapsed >= *seconds_) throw RunStopped{3, "vant: the time limit ran out"};
  }

 private:
  using SteadyClock = std::chrono::steady_clock;
  std::optional<double> seconds_;
  SteadyClock::time_point started_ = SteadyClock::now();
};

}  // namespace vant::pc
