#pragma once
#include <optional>
#include <string_view>

namespace vant::files {

// The number a text starts with, read the way BASIC's VAL reads it: leading blanks skipped, then
// an optional sign, digits with an optional point, and an optional E or D exponent. Reading stops
// at the first byte that cannot continue the number. nullopt when the text starts with no number
// or the number is too large for a double.
std::optional<double> leadingNumber(std::string_view text);

// VAL: the leading number, or 0 when there is none.
double numericValue(std::string_view text);

}  // namespace vant::files
