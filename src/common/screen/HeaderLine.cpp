/*
 * Builds the header's long date and 12-hour clock texts from the mm-dd-yyyy and hh:mm:ss texts of
 * TimeTexts and draws them at fixed places. ClockRefresher keeps the last time text, so waiting
 * loops redraw the clock only when that text changes.
 */
#include "common/screen/HeaderLine.h"

#include <array>

#include "common/machine/MouseOps.h"
#include "common/machine/TimeTexts.h"
#include "common/screen/TextDraw.h"

namespace vant {
namespace {

constexpr std::array<std::string_view, 7> kDayNames{
    "Sunday, ", "Monday, ", "Tuesday, ", "Wednesday, ", "Thursday, ", "Friday, ", "Saturday, "};
constexpr std::array<std::string_view, 12> kMonthNames{
    "January ", "February ", "March ",     "April ",   "May ",      "June ",
    "July ",    "August ",   "September ", "October ", "November ", "December "};

// 0 for a missing or non-digit pair, which the name lookups then leave out as out of range.
int twoDigitValue(std::string_view text, std::size_t pos) {
  if (pos + 2 > text.size()) return 0;
  const char a = text[pos], b = text[pos + 1];
  if (a < '0' || a > '9' || b < '0' || b > '9') return 0;
  return (a - '0') * 10 + (b - '0');
}

}  // namespace

void DAYNAME(int n, std::string& text) {
  if (n >= 1 && n <= 7) text = kDayNames[n - 1];
}

void MONTHNAME(int n, std::string& text) {
  if (n >= 1 && n <= 12) text = kMonthNames[n - 1];
}

void DAYSUFFIX(int day, std::string& text) {
  if (day < 1 || day > 31) return;
  if (day == 1 || day == 21 || day == 31)
    text = "st, ";
  else if (day == 2 || day == 22)
    text = "nd, ";
  else if (day == 3 || day == 23)
    text = "rd, ";
  else
    text = "th, ";
}

std::string longDate(std::string_view dateText) {
  std::string weekday, month, suffix;
  // An invalid date gives weekday 0, so the day name stays empty.
  DAYNAME(WEEKDAY(dateText), weekday);
  MONTHNAME(twoDigitValue(dateText, 0), month);
  DAYSUFFIX(twoDigitValue(dateText, 3), suffix);
  std::string day(dateText.substr(3, 2));
  // "06-05-1991" shows the day as 5, not 05.
  if (!day.empty() && day[0] == '0') day.erase(0, 1);
  const std::string_view year =
      dateText.size() >= 4 ? dateText.substr(dateText.size() - 4) : dateText;
  return weekday + month + day + suffix + std::string(year);
}

std::string clockText(std::string_view timeText) {
  // Adding 100 gives to_string three digits, so dropping the first keeps a leading zero. Hour 13
  // gives 113: PM, less 12 is 101, shown "01". Hour 12 gives 112: PM, kept as "12". Hour 0 gives
  // "00" AM.
  int h = twoDigitValue(timeText, 0) + 100;
  const char* suffix = h > 111 ? "PM" : "AM";
  if (h > 112) h -= 12;
  const std::string hour = std::to_string(h).substr(1);
  const std::string_view rest =
      timeText.size() >= 6 ? timeText.substr(timeText.size() - 6) : timeText;
  return hour + std::string(rest) + " " + suffix;
}

void SHOWCLOCK(pc::VirtualPc& pc, std::string& text) {
  text = clockText(timeText(pc));
  MOUSEHIDE(pc);
  PRINTXY(pc.video().framebuffer(), text, 109, 25, 7, 1);
  MOUSESHOW(pc);
}

void drawHeaderDate(pc::VirtualPc& pc) {
  pc::Framebuffer& fb = pc.video().framebuffer();
  PRINTXY(fb, "Date: ", 235, 24, 15, 1);
  PRINTXY(fb, longDate(dateText(pc)), 280, 24, 7, 1);
  PRINTXY(fb, "Time: ", 66, 24, 15, 1);
}

void ClockRefresher::poll(pc::VirtualPc& pc) {
  std::string now = timeText(pc);
  // Comparing the whole hh:mm:ss text redraws at most once a second; forget empties it so the next
  // poll redraws.
  if (now == lastTime_) return;
  lastTime_ = std::move(now);
  SHOWCLOCK(pc, shown_);
}

void ClockRefresher::markShown(const pc::VirtualPc& pc) {
  lastTime_ = timeText(pc);
}

}  // namespace vant
