/*
 * Checks leadingNumber, which reads the number at the start of a text. It skips leading blanks,
 * takes a sign, digits, a decimal point and an E or D exponent, and stops at the first character
 * that does not fit. It gives nullopt when no number starts the text or the value overflows.
 * numericValue gives the same result, with 0 in place of nullopt.
 */
#include "common/files/NumericValue.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace vant::files {
namespace {

// An incomplete exponent is ignored, so "1E" and "1e+" both give 1. "1D2" gives 100, "3.5.6" gives
// 3.5, and the blank in "1 2" ends the number at 1. Underflow, such as "1e-400", gives 0. Overflow
// gives nullopt, including "0.000001e400", where the value still exceeds a double after the small
// mantissa.
TEST(NumericValue, TakesTheLeadingNumberLikeVal) {
  struct Case {
    std::string text;
    std::optional<double> expected;
  };
  const Case cases[] = {
      {"5", 5},
      {"  -2.5", -2.5},
      {"+3", 3},
      {".5", 0.5},
      {"-.5", -0.5},
      {"5.", 5},
      {"007", 7},
      {"1e3", 1000},
      {"1E+3", 1000},
      {"25e-2", 0.25},
      {"1D2", 100},
      {"1E", 1},
      {"1e+", 1},
      {"12abc", 12},
      {"1 2", 1},
      {"3.5.6", 3.5},
      {"2215.5", 2215.5},
      {"1e-400", 0},
      {"0." + std::string(400, '0') + "1", 0},
      {"", std::nullopt},
      {"   ", std::nullopt},
      {"abc", std::nullopt},
      {"-", std::nullopt},
      {".", std::nullopt},
      {"e5", std::nullopt},
      {"\xFE"
       "5",
       std::nullopt},
      {"1e400", std::nullopt},
      {"1" + std::string(400, '0'), std::nullopt},
      {"0.000001e400", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(leadingNumber(c.text), c.expected);
    // The same cases check numericValue, where each nullopt becomes 0.
    EXPECT_EQ(numericValue(c.text), c.expected.value_or(0));
  }
}

}  // namespace
}  // namespace vant::files
