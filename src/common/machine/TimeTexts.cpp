/*
 * Formats the virtual clock as date and time texts and parses such texts back into seconds,
 * weekdays and 32-bit numbers. Parsing works on fixed two-character fields, with separators
 * skipped between them.
 */
#include "common/machine/TimeTexts.h"

#include <chrono>
#include <cstdio>

namespace vant {
namespace {

std::string twoDigits(int n) {
  char buf[8];
  // n % 100 keeps the text to two digits: a year of 1991 would give "91".
  std::snprintf(buf, sizeof buf, "%02d", n % 100);
  return buf;
}

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

// Reads two digits at pos after skipping any of the separators; -1 if they are not digits.
int readTwoDigits(std::string_view text, std::size_t& pos, std::string_view separators) {
  while (pos < text.size() && separators.find(text[pos]) != std::string_view::npos) ++pos;
  if (pos + 2 > text.size() || !isDigit(text[pos]) || !isDigit(text[pos + 1])) return -1;
  const int value = (text[pos] - '0') * 10 + (text[pos + 1] - '0');
  pos += 2;
  return value;
}

}  // namespace

std::string dateText(const pc::VirtualPc& pc) {
  const pc::DateTime now = pc.clock().now();
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d-%02d-%04d", now.month, now.day, now.year);
  return buf;
}

std::string timeText(const pc::VirtualPc& pc) {
  const pc::DateTime now = pc.clock().now();
  return twoDigits(now.hour) + ":" + twoDigits(now.minute) + ":" + twoDigits(now.second);
}

void TIMESTAMP(const pc::VirtualPc& pc, std::string& text) {
  if (text.size() < 11) return;
  const pc::DateTime now = pc.clock().now();
  const std::string stamp = twoDigits(now.hour) + ":" + twoDigits(now.minute) + ":" +
                            twoDigits(now.second) + ":" + twoDigits(now.hundredths);
  // The stamp is 11 characters, so the text keeps its length.
  text.replace(0, 11, stamp);
}

std::int32_t TIMESECONDS(std::string_view time) {
  std::size_t pos = 0;
  std::int32_t fields[3] = {0, 0, 0};
  // Each field takes exactly two characters, with colons skipped before each, and a non-digit
  // counts as 0: "12:34:56" gives 12*3600 + 34*60 + 56 = 45296.
  for (auto& field : fields) {
    for (int digit = 0; digit < 2; ++digit) {
      while (pos < time.size() && time[pos] == ':') ++pos;
      if (pos >= time.size()) break;
      field = field * 10 + (isDigit(time[pos]) ? time[pos] - '0' : 0);
      ++pos;
    }
  }
  return fields[0] * 3600 + fields[1] * 60 + fields[2];
}

int WEEKDAY(std::string_view date) {
  if (date.size() < 6) return 0;
  std::size_t pos = 0;
  const int month = readTwoDigits(date, pos, "-/");
  const int day = readTwoDigits(date, pos, "-/");
  const int century = readTwoDigits(date, pos, "-/");
  if (month < 0 || day < 0 || century < 0) return 0;
  int year = 1900 + century;
  // Characters after the third pair mean a four-digit year: the third pair then picks 1900 when it
  // is 19 and 2000 otherwise, and the fourth adds the rest. "06-15-1991" gives 1991, and
  // "06-15-91" stops after three pairs with 1991 too.
  if (pos < date.size()) {
    const int rest = readTwoDigits(date, pos, "");
    if (rest < 0) return 0;
    year = (century == 19 ? 1900 : 2000) + rest;
  }
  using namespace std::chrono;
  const year_month_day ymd{std::chrono::year{year},
                           std::chrono::month{static_cast<unsigned>(month)},
                           std::chrono::day{static_cast<unsigned>(day)}};
  // ok() rejects days such as February 30 before the range test.
  if (!ymd.ok() || year < 1980 || year > 2099) return 0;
  // c_encoding is 0 for Sunday, so adding 1 makes 1 = Sunday; June 15, 1991, a Saturday, gives 7.
  return static_cast<int>(weekday{sys_days{ymd}}.c_encoding()) + 1;
}

std::int32_t STRTOLONG(std::string_view text) {
  std::size_t pos = 0;
  while (pos < text.size() && text[pos] == ' ') ++pos;
  bool negative = false;
  if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
    negative = text[pos] == '-';
    ++pos;
  }
  std::uint32_t value = 0;
  for (; pos < text.size(); ++pos) {
    if (text[pos] == ' ') continue;
    if (!isDigit(text[pos])) break;
    value = value * 10u + static_cast<std::uint32_t>(text[pos] - '0');
  }
  // Digits add up in unsigned arithmetic so overflow wraps; "-12" becomes 0u - 12, which converts
  // back to -12.
  if (negative) value = 0u - value;
  return static_cast<std::int32_t>(value);
}

std::string INTTOSTR(std::int32_t n) {
  return std::to_string(n);
}

}  // namespace vant
