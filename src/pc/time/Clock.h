#pragma once
#include <chrono>
#include <cstdint>
#include <optional>
#include <string_view>

namespace vant::pc {

struct DateTime {
  int year = 1980, month = 1, day = 1;
  int hour = 0, minute = 0, second = 0, hundredths = 0;
};

// Parses "YYYY-MM-DD HH:MM:SS"; nullopt for anything else or an impossible date.
std::optional<DateTime> parseDateTime(std::string_view text);

// The date, the time of day and the BIOS tick counter (about 18.2 ticks a second,
// counted from midnight). Real: the host's local time. Virtual: starts at a given moment
// and moves only when told to, so scripted runs see the same times every run.
class Clock {
 public:
  static constexpr double kTicksPerSecond = 1193180.0 / 65536.0;

  static Clock real() { return Clock(std::nullopt); }
  static Clock startingAt(const DateTime& start) { return Clock(start); }

  bool isVirtual() const { return start_.has_value(); }
  DateTime now() const;
  std::uint32_t ticks() const;
  // Virtual clock only: let time pass.
  void advanceTicks(std::int64_t count);
  void advanceSeconds(double seconds);

  // Host time until the tick counter next changes, and until the second of the time of
  // day next changes (both for the real clock; zero for the virtual one).
  std::chrono::nanoseconds untilNextTick() const;
  std::chrono::nanoseconds untilNextSecond() const;

 private:
  // A virtual moment: whole seconds since the epoch and the units past that second.
  struct VirtualMoment {
    std::int64_t epochSeconds;
    std::int64_t units;
  };
  explicit Clock(std::optional<DateTime> start);
  VirtualMoment virtualMoment() const;

  std::optional<DateTime> start_;
  // Time since the virtual start, in the exact units of Clock.cpp.
  std::int64_t elapsedUnits_ = 0;
};

}  // namespace vant::pc
