/*
 * Supplies the date, the time of day and the BIOS tick count, either from the host clock or from a
 * virtual timeline. A virtual clock holds its start moment and an elapsed count in exact integer
 * units. virtualMoment adds the two into epoch seconds plus a remainder, and now() and ticks() are
 * both derived from that. advanceTicks and advanceSeconds only grow the elapsed count. The real
 * clock reads system_clock on each call through local time, and also reports how long until the
 * next tick or second.
 */
#include "pc/time/Clock.h"

#include <charconv>
#include <cmath>
#include <ctime>

namespace vant::pc {
namespace {

using namespace std::chrono;

// Virtual time counts in fifths of a timer-chip cycle, in which a tick (65536 cycles) and
// a hundredth of a second (11931.8 cycles) are both whole: n ticks then move the counter
// by exactly n, from any starting moment.
constexpr std::int64_t kUnitsPerSecond = 1193180 * 5;
// A tick is 5 × 65536 units, and a hundredth is 5 × 1193180 / 100 = 59659 units exactly.
constexpr std::int64_t kUnitsPerTick = 65536 * 5;
constexpr std::int64_t kUnitsPerHundredth = kUnitsPerSecond / 100;
constexpr std::int64_t kSecondsPerDay = 86400;

// With asUtc no zone is applied, so the virtual clock's epoch seconds read back as the fields they
// were built from.
DateTime fromLocalNs(std::int64_t nsSinceEpoch, bool asUtc) {
  const std::time_t secs = static_cast<std::time_t>(nsSinceEpoch / 1'000'000'000);
  std::tm tm{};
  if (asUtc)
    gmtime_r(&secs, &tm);
  else
    localtime_r(&secs, &tm);
  DateTime dt;
  dt.year = tm.tm_year + 1900;
  dt.month = tm.tm_mon + 1;
  dt.day = tm.tm_mday;
  dt.hour = tm.tm_hour;
  dt.minute = tm.tm_min;
  dt.second = tm.tm_sec;
  dt.hundredths = static_cast<int>((nsSinceEpoch % 1'000'000'000) / 10'000'000);
  return dt;
}

// Virtual time runs on a timeline with no zone and no daylight saving.
std::int64_t epochSeconds(const DateTime& dt) {
  // The fields are read as UTC through sys_days, which is the inverse of fromLocalNs with asUtc.
  const auto days = sys_days{year{dt.year} / month{static_cast<unsigned>(dt.month)} /
                             day{static_cast<unsigned>(dt.day)}};
  const auto t = days + hours{dt.hour} + minutes{dt.minute} + seconds{dt.second};
  return duration_cast<seconds>(t.time_since_epoch()).count();
}

// Only plain digits pass, so from_chars never sees a sign or a blank; a field reaching past the
// text's end fails.
bool readNumber(std::string_view text, std::size_t pos, std::size_t len, int& out) {
  if (pos + len > text.size()) return false;
  for (std::size_t i = pos; i < pos + len; ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
  }
  std::from_chars(text.data() + pos, text.data() + pos + len, out);
  return true;
}

std::uint32_t ticksOf(const DateTime& dt, int nsInSecond) {
  const double secs = dt.hour * 3600.0 + dt.minute * 60.0 + dt.second + nsInSecond / 1e9;
  return static_cast<std::uint32_t>(secs * Clock::kTicksPerSecond);
}

}  // namespace

std::optional<DateTime> parseDateTime(std::string_view text) {
  // YYYY-MM-DD HH:MM:SS
  if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != ' ' || text[13] != ':' ||
      text[16] != ':') {
    return std::nullopt;
  }
  DateTime dt;
  if (!readNumber(text, 0, 4, dt.year) || !readNumber(text, 5, 2, dt.month) ||
      !readNumber(text, 8, 2, dt.day) || !readNumber(text, 11, 2, dt.hour) ||
      !readNumber(text, 14, 2, dt.minute) || !readNumber(text, 17, 2, dt.second)) {
    return std::nullopt;
  }
  const year_month_day ymd{year{dt.year}, month{static_cast<unsigned>(dt.month)},
                           day{static_cast<unsigned>(dt.day)}};
  // year_month_day::ok rejects month 13 and days past the month's end, such as 2023-02-29. The
  // two-digit time fields are range-checked here.
  if (!ymd.ok() || dt.hour > 23 || dt.minute > 59 || dt.second > 59) return std::nullopt;
  return dt;
}

Clock::Clock(std::optional<DateTime> start) : start_(start) {}

Clock::VirtualMoment Clock::virtualMoment() const {
  // Requires start_ to be set. The start's hundredths are folded into the units, so a start at .50
  // plus half a second elapsed carries into the next whole second.
  const std::int64_t units = start_->hundredths * kUnitsPerHundredth + elapsedUnits_;
  return {epochSeconds(*start_) + units / kUnitsPerSecond, units % kUnitsPerSecond};
}

DateTime Clock::now() const {
  if (start_) {
    const VirtualMoment at = virtualMoment();
    DateTime dt = fromLocalNs(at.epochSeconds * 1'000'000'000, true);
    // The hundredths come from the exact units, because only whole seconds were passed to
    // fromLocalNs.
    dt.hundredths = static_cast<int>(at.units / kUnitsPerHundredth);
    return dt;
  }
  const auto ns = duration_cast<nanoseconds>(system_clock::now().time_since_epoch()).count();
  return fromLocalNs(ns, false);
}

std::uint32_t Clock::ticks() const {
  if (start_) {
    const VirtualMoment at = virtualMoment();
    // The double modulo keeps the second of day within 0-86399 for moments before the epoch too.
    const std::int64_t secondOfDay =
        ((at.epochSeconds % kSecondsPerDay) + kSecondsPerDay) % kSecondsPerDay;
    // For example one second past midnight with no remainder is 5965900 units / 327680 = 18 ticks.
    const std::int64_t sinceMidnight = secondOfDay * kUnitsPerSecond + at.units;
    return static_cast<std::uint32_t>(sinceMidnight / kUnitsPerTick);
  }
  const auto ns = duration_cast<nanoseconds>(system_clock::now().time_since_epoch()).count();
  return ticksOf(fromLocalNs(ns, false), static_cast<int>(ns % 1'000'000'000));
}

void Clock::advanceTicks(std::int64_t count) {
  // A real clock, or a count of zero or less, leaves the time unchanged, so virtual time never
  // goes back.
  if (start_ && count > 0) elapsedUnits_ += count * kUnitsPerTick;
}

void Clock::advanceSeconds(double seconds) {
  // The seconds are rounded to the nearest unit.
  if (start_ && seconds > 0) elapsedUnits_ += std::llround(seconds * kUnitsPerSecond);
}

std::chrono::nanoseconds Clock::untilNextTick() const {
  if (start_) return nanoseconds{0};
  const auto ns = duration_cast<nanoseconds>(system_clock::now().time_since_epoch()).count();
  const DateTime dt = fromLocalNs(ns, false);
  // Ticks count from local midnight.
  const double sinceMidnight = dt.hour * 3600.0 + dt.minute * 60.0 + dt.second +
                               static_cast<double>(ns % 1'000'000'000) / 1e9;
  // The next multiple of 1/kTicksPerSecond after now. The nanosecond added below makes the wait
  // end past that boundary rather than short of it after truncation.
  const double nextTick = std::floor(sinceMidnight * kTicksPerSecond + 1.0) / kTicksPerSecond;
  return nanoseconds{static_cast<std::int64_t>((nextTick - sinceMidnight) * 1e9) + 1};
}

std::chrono::nanoseconds Clock::untilNextSecond() const {
  if (start_) return nanoseconds{0};
  const auto ns = duration_cast<nanoseconds>(system_clock::now().time_since_epoch()).count();
  // The result is between 1 ns and a full second; exactly on a second boundary it waits the whole
  // second.
  return nanoseconds{1'000'000'000 - ns % 1'000'000'000};
}

}  // namespace vant::pc
