#pragma once
#include <cmath>
#include <concepts>
#include <limits>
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

// A number as an integer variable of type T takes it: rounded to the nearest integer, halves to
// the even one, as BASIC rounds. nullopt where BASIC would stop with an overflow.
template <std::signed_integral T>
requires(sizeof(T) <= 4)  // every limit exactly representable as a double
    std::optional<T> roundedInteger(double value) {
  const double rounded = std::nearbyint(value);
  if (!(rounded >= std::numeric_limits<T>::min() && rounded <= std::numeric_limits<T>::max())) {
    return std::nullopt;
  }
  return static_cast<T>(rounded);
}

}  // namespace vant::files
