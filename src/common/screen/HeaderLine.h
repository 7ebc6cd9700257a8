#pragma once
#include <string>
#include <string_view>

#include "pc/VirtualPc.h"

namespace vant {

// Names for the long date; an index out of range leaves text unchanged.
void DAYNAME(int n, std::string& text);      // 1 = "Sunday, "
void MONTHNAME(int n, std::string& text);    // 1 = "January "
void DAYSUFFIX(int day, std::string& text);  // "st, ", "nd, ", "rd, ", "th, "

// "Saturday, June 15th, 1991" from the date text "06-15-1991".
std::string longDate(std::string_view dateText);

// The 12-hour clock text of a hh:mm:ss time, always 11 characters: "01:05:09 PM".
std::string clockText(std::string_view timeText);
// Builds the clock text from the current time, stores it in text and draws it at its
// header place, with the pointer hidden meanwhile.
void SHOWCLOCK(pc::VirtualPc& pc, std::string& text);

// The header's labels and long date at their fixed places (the clock comes from SHOWCLOCK).
void drawHeaderDate(pc::VirtualPc& pc);

// The refresh rule of every waiting loop that shows the header: redraw the clock when
// the time text changes.
class ClockRefresher {
 public:
  void poll(pc::VirtualPc& pc);
  void forget() { lastTime_.clear(); }
  // Takes the present time as shown: the next redraw waits for the next change.
  void markShown(const pc::VirtualPc& pc);

 private:
  std::string lastTime_;
  std::string shown_;
};

}  // namespace vant
