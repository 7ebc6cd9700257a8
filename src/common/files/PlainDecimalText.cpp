#include "common/files/PlainDecimalText.h"

#include <array>
#include <charconv>
#include <cmath>
#include <string_view>

namespace vant::files {

namespace {

constexpr int kMaxSignificantDigits = 16;

struct DecimalDigits {
  bool negative = false;
  std::string digits;  // significant digits, no trailing zeros, first one non-zero
  int exponent = 0;    // power of ten of the first digit
};

// Splits to_chars' scientific form "-d.ddde+XX" into its parts.
DecimalDigits splitScientific(std::string_view text) {
  DecimalDigits result;
  if (!text.empty() && text.front() == '-') {
    result.negative = true;
    text.remove_prefix(1);
  }
  const std::size_t e = text.find('e');
  for (char c : text.substr(0, e)) {
    if (c != '.') result.digits.push_back(c);
  }
  while (result.digits.size() > 1 && result.digits.back() == '0') result.digits.pop_back();
  std::string_view exponent = text.substr(e + 1);
  if (!exponent.empty() && exponent.front() == '+') exponent.remove_prefix(1);
  std::from_chars(exponent.data(), exponent.data() + exponent.size(), result.exponent);
  return result;
}

DecimalDigits shortestDigits(double value) {
  std::array<char, 64> buffer{};
  char* const first = buffer.data();
  char* last =
      std::to_chars(first, first + buffer.size(), value, std::chars_format::scientific).ptr;
  DecimalDigits shortest = splitScientific({first, static_cast<std::size_t>(last - first)});
  if (shortest.digits.size() <= kMaxSignificantDigits) return shortest;
  // Rounded from the exact value, not from the 17-digit text, to avoid double rounding.
  last = std::to_chars(first, first + buffer.size(), value, std::chars_format::scientific,
                       kMaxSignificantDigits - 1)
             .ptr;
  return splitScientific({first, static_cast<std::size_t>(last - first)});
}

}  // namespace

std::string plainDecimalText(double value) {
  // Non-finite values have no decimal text; "0" keeps the file readable.
  if (value == 0 || !std::isfinite(value)) return "0";
  const DecimalDigits d = shortestDigits(value);
  std::string text = d.negative ? "-" : "";
  const auto digitCount = static_cast<int>(d.digits.size());
  if (d.exponent < 0) {
    text += "0.";
    text.append(static_cast<std::size_t>(-d.exponent - 1), '0');
    text += d.digits;
  } else if (d.exponent + 1 >= digitCount) {
    text += d.digits;
    text.append(static_cast<std::size_t>(d.exponent + 1 - digitCount), '0');
  } else {
    const auto point = static_cast<std::size_t>(d.exponent + 1);
    text += std::string_view(d.digits).substr(0, point);
    text += '.';
    text += std::string_view(d.digits).substr(point);
  }
  return text;
}

bool sameDecimalText(double a, double b) {
  return plainDecimalText(a) == plainDecimalText(b);
}

}  // namespace vant::files
