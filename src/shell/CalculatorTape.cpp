/*
 * Does the adding machine's arithmetic with no screen at all. Typed characters build entry_.
 * operate runs a total step, which shifts the tape and applies the operator to the total line, and
 * then an entry step, which shifts again and writes the operand line. The memory register combines
 * with the total through apply. tapeNumber formats every number the calculator shows.
 */
#include "shell/CalculatorTape.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace vant::shell {
namespace {

// Entry can hold 11 digits, or 14 characters once it contains a point.
constexpr std::size_t kWidth = 14;
constexpr std::size_t kMostDigits = 11;
constexpr std::size_t kMostWithPoint = 14;

// Both limits are included, so exactly ±kLimit is accepted.
bool inRange(double value) {
  return value <= CalculatorTape::kLimit && value >= -CalculatorTape::kLimit;
}

// The result of op on a and b; false for an operator that is none, or a division by zero.
bool apply(char op, double a, double b, double& result) {
  switch (op) {
    case ' ':
      // Enter's ' ' replaces the total with the operand.
      result = b;
      return true;
    case '+':
      result = a + b;
      return true;
    case '-':
      result = a - b;
      return true;
    case '*':
      result = a * b;
      return true;
    case '/':
      if (b == 0) return false;
      result = a / b;
      return true;
    default:
      return false;
  }
}

}  // namespace

CalculatorTape::CalculatorTape() {
  // Runs one total step so the new tape's last line is marked "=" with 0.
  totalStep(' ', 0);
}

bool CalculatorTape::type(char c) {
  entry_ += c;
  const std::size_t most = entryHasPoint() ? kMostWithPoint : kMostDigits;
  if (entry_.size() <= most) return true;
  entry_.pop_back();
  return false;
}

void CalculatorTape::backspace() {
  if (!entry_.empty()) entry_.pop_back();
}

double CalculatorTape::entryValue() const {
  double value = 0;
  // Reads as far as the text forms a number: "12.5." gives 12.5. For a lone "." nothing parses,
  // and value stays 0.
  std::from_chars(entry_.data(), entry_.data() + entry_.size(), value);
  return value;
}

bool CalculatorTape::operate(char op, double operand) {
  const bool taken = totalStep(op, operand);
  entryStep(op, operand);
  return taken;
}

void CalculatorTape::shift() {
  for (int k = 0; k + 1 < kLines; ++k) lines_[k] = lines_[k + 1];
}

bool CalculatorTape::totalStep(char op, double operand) {
  shift();
  Line& total = lines_[kLines - 1];
  total.mark = '=';
  double result = 0;
  // A refused step still shifts the tape and clears the entry. Only the total line keeps its old
  // number.
  const bool taken = apply(op, total.number, operand, result) && inRange(result);
  if (taken) total.number = result;
  entry_.clear();
  return taken;
}

void CalculatorTape::entryStep(char op, double operand) {
  shift();
  // After both shifts, with total 10 and then "+ 5": the third-last line is 10 "=", the next is 5
  // "+", and the last is 15 "=".
  lines_[kLines - 3].mark = '=';
  lines_[kLines - 2] = {operand, op};
  entry_.clear();
}

bool CalculatorTape::applyToMemory(char op) {
  double result = 0;
  // memory_ is the left operand, so "-" stores memory minus total.
  if (!apply(op, memory_, total(), result) || !inRange(result)) return false;
  memory_ = result;
  return true;
}

void CalculatorTape::clearTape() {
  lines_.fill({});
}

std::string tapeNumber(double value) {
  char text[64];
  // Tries 2, then 1, then 0 decimals until the text fits 14 characters. For example,
  // -12345678901.5 needs 15 characters with two decimals and fits with one. If none fits, the
  // 0-decimal text is returned.
  for (int decimals = 2; decimals >= 0; --decimals) {
    const double scale = std::pow(10.0, decimals);
    double rounded = std::round(value * scale) / scale;
    if (rounded == 0) rounded = 0;  // no "-0.00"
    std::snprintf(text, sizeof text, "%*.*f", static_cast<int>(kWidth), decimals, rounded);
    if (std::string_view(text).size() <= kWidth) break;
  }
  return text;
}

}  // namespace vant::shell
