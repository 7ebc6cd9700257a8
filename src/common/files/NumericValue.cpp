#include "common/files/NumericValue.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <system_error>

namespace vant::files {

namespace {

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}
bool isExponentMark(char c) {
  return c == 'E' || c == 'e' || c == 'D' || c == 'd';
}

// The parts of a number as written; each view holds digits only.
struct NumberParts {
  bool negative = false;
  std::string_view integerDigits;
  std::string_view fractionDigits;
  bool negativeExponent = false;
  std::string_view exponentDigits;
};

std::string_view takeDigits(std::string_view text, std::size_t& pos) {
  const std::size_t start = pos;
  while (pos < text.size() && isDigit(text[pos])) ++pos;
  return text.substr(start, pos - start);
}

std::optional<NumberParts> splitNumber(std::string_view text) {
  NumberParts parts;
  std::size_t pos = 0;
  while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t')) ++pos;
  if (pos < text.size() && (text[pos] == '-' || text[pos] == '+')) {
    parts.negative = text[pos] == '-';
    ++pos;
  }
  parts.integerDigits = takeDigits(text, pos);
  if (pos < text.size() && text[pos] == '.') {
    ++pos;
    parts.fractionDigits = takeDigits(text, pos);
  }
  if (parts.integerDigits.empty() && parts.fractionDigits.empty()) return std::nullopt;

  if (pos < text.size() && isExponentMark(text[pos])) {
    std::size_t at = pos + 1;
    const bool negativeExponent = at < text.size() && text[at] == '-';
    if (at < text.size() && (text[at] == '-' || text[at] == '+')) ++at;
    // An exponent mark without digits is not part of the number ("1E" is 1).
    parts.exponentDigits = takeDigits(text, at);
    if (!parts.exponentDigits.empty()) parts.negativeExponent = negativeExponent;
  }
  return parts;
}

// Power of ten of the first non-zero digit; only called when from_chars found the value out of
// range, so that digit exists.
long long magnitude(const NumberParts& parts) {
  long long power = 0;
  const std::size_t firstNonZero = parts.integerDigits.find_first_not_of('0');
  if (firstNonZero != std::string_view::npos) {
    power = static_cast<long long>(parts.integerDigits.size() - firstNonZero) - 1;
  } else {
    power = -static_cast<long long>(parts.fractionDigits.find_first_not_of('0')) - 1;
  }
  long long exponent = 0;
  for (char c : parts.exponentDigits) {
    exponent = std::min(exponent * 10 + (c - '0'), 1'000'000'000LL);
  }
  return parts.negativeExponent ? power - exponent : power + exponent;
}

}  // namespace

std::optional<double> leadingNumber(std::string_view text) {
  const std::optional<NumberParts> parts = splitNumber(text);
  if (!parts) return std::nullopt;

  // Rebuilt in the form from_chars takes: no "+", "e" for BASIC's "D" exponent.
  std::string number = parts->negative ? "-" : "";
  number += parts->integerDigits;
  number += '.';
  number += parts->fractionDigits;
  if (!parts->exponentDigits.empty()) {
    number += parts->negativeExponent ? "e-" : "e";
    number += parts->exponentDigits;
  }

  double value = 0;
  const auto [ptr, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
  if (ec == std::errc::result_out_of_range) {
    if (magnitude(*parts) >= 0) return std::nullopt;  // too large for a double
    return parts->negative ? -0.0 : 0.0;              // too small to hold: VAL gives 0
  }
  if (ec != std::errc{}) return std::nullopt;
  return value;
}

double numericValue(std::string_view text) {
  return leadingNumber(text).value_or(0);
}

}  // namespace vant::files
