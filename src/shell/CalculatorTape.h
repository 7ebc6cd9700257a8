#pragma once
#include <array>
#include <string>
#include <string_view>

namespace vant::shell {

// The adding machine behind the calculator: the entry being typed, a paper tape of twelve
// numbers with their marks whose last line is the running total, and one memory register.
// It knows no screen; every operation says whether it was refused, for the beep.
class CalculatorTape {
 public:
  // Largest amount the 14-character number template holds, on either side of 0.
  static constexpr double kLimit = 99999999999.99;
  static constexpr int kLines = 12;
  struct Line {
    double number = 0;
    char mark = ' ';
  };

  // A fresh tape: the total step with operand 0 has run, so the total line carries "=".
  CalculatorTape();

  // Digit entry: a digit or "."; false (entry unchanged) when the character does not fit.
  bool type(char c);
  void backspace();
  const std::string& entry() const { return entry_; }
  bool entryHasPoint() const { return entry_.find('.') != std::string::npos; }
  // The value of the entry's leading number; 0 when it has none.
  double entryValue() const;

  // A tape operation with operator ' ' (Enter), '+', '-', '*' or '/': the total step, then the
  // entry step. False when the new total was refused (out of range, or a division by zero):
  // the old total stays.
  bool operate(char op, double operand);

  // The memory operation with the total; false (memory unchanged) when refused.
  bool applyToMemory(char op);
  void clearMemory() { memory_ = 0; }
  double memory() const { return memory_; }

  // Clear: every line blank, the total 0; entry and memory stay.
  void clearTape();
  const std::array<Line, kLines>& lines() const { return lines_; }
  double total() const { return lines_[kLines - 1].number; }

 private:
  bool totalStep(char op, double operand);
  void entryStep(char op, double operand);
  void shift();

  std::array<Line, kLines> lines_{};
  std::string entry_;
  double memory_ = 0;
};

// A number in the template "###########.##": right-aligned in 14 characters, two decimals.
// A negative amount with eleven integer digits, which the template cannot hold, gives up
// decimals rather than run into the mark beside it.
std::string tapeNumber(double value);

}  // namespace vant::shell
