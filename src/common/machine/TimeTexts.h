#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "pc/VirtualPc.h"

namespace vant {

// The system date as mm-dd-yyyy and the time as hh:mm:ss (24-hour).
std::string dateText(const pc::VirtualPc& pc);
std::string timeText(const pc::VirtualPc& pc);

// Replaces the first 11 characters with hh:mm:ss:cc; a shorter text is left alone.
void TIMESTAMP(const pc::VirtualPc& pc, std::string& text);
// Seconds since midnight of an hh:mm:ss text.
std::int32_t TIMESECONDS(std::string_view time);
// 1 = Sunday ... 7 = Saturday; 0 for an invalid date, a date outside 1980-2099, or a text
// shorter than 6 characters. Accepts mm-dd-yy and mm-dd-yyyy, with "-" or "/".
int WEEKDAY(std::string_view date);
// Decimal text to a 32-bit number: leading blanks, a sign, digits with blanks between
// them skipped; wraps modulo 2^32.
std::int32_t STRTOLONG(std::string_view text);
std::string INTTOSTR(std::int32_t n);

}  // namespace vant
