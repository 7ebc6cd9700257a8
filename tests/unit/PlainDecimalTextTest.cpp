/*
 * Tests plainDecimalText, which writes a double as fixed-point decimal text with no exponent and
 * at most sixteen significant digits, and sameDecimalText, which compares two doubles by that
 * text. Random values check that numericValue reads the text back to a value that writes the same
 * text again.
 */
#include "common/files/PlainDecimalText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

#include "common/files/NumericValue.h"

namespace vant::files {
namespace {

TEST(PlainDecimalText, WritesFixedPointTextOfAtMostSixteenDigits) {
  struct Case {
    double value;
    std::string expected;
  };
  // Negative zero writes as "0". Large and tiny values are written in full; the smallest subnormal
  // needs 323 zeros. 123456789012345678 rounds to sixteen digits, 1234567890123457, and the places
  // after them are filled with zeros. 0.1 + 0.2 and the neighbours of 1 and 2 collapse to short
  // text.
  const Case cases[] = {
      {0, "0"},
      {-0.0, "0"},
      {1, "1"},
      {-1, "-1"},
      {100, "100"},
      {0.1, "0.1"},
      {0.5, "0.5"},
      {-2.5, "-2.5"},
      {1.0 / 3, "0.3333333333333333"},
      {-2.0 / 3, "-0.6666666666666666"},
      {2215.5, "2215.5"},
      {1e-7, "0.0000001"},
      {1e21, "1000000000000000000000"},
      {9007199254740992.0, "9007199254740992"},
      {5e-324, "0." + std::string(323, '0') + "5"},
      // Shortest round trip needs 17 digits; rounded to 16.
      {123456789012345678.0, "123456789012345700"},
      {0.1 + 0.2, "0.3"},
      {std::nextafter(1.0, 2.0), "1"},
      {-std::nextafter(2.0, 3.0), "-2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    EXPECT_EQ(plainDecimalText(c.value), c.expected);
  }
}

TEST(PlainDecimalText, ReadsBackToTheSameText) {
  // The fixed seed makes any failure repeat. Values span magnitudes of about 1e-30 to 1e31, of
  // both signs.
  std::mt19937_64 random(2215);
  std::uniform_real_distribution<double> mantissa(-10, 10);
  std::uniform_int_distribution<int> exponent(-30, 30);
  for (int i = 0; i < 2000; ++i) {
    const double value = mantissa(random) * std::pow(10.0, exponent(random));
    const std::string text = plainDecimalText(value);
    SCOPED_TRACE(text);
    // The text may hold only a minus sign, digits and a point. A fraction never ends in a zero or
    // a bare point.
    ASSERT_EQ(text.find_first_not_of("-0123456789."), std::string::npos);
    if (text.find('.') != std::string::npos) {
      EXPECT_NE(text.back(), '0');
      EXPECT_NE(text.back(), '.');
    }
    std::string digits;
    for (char c : text) {
      if (c != '-' && c != '.') digits += c;
    }
    // Leading and trailing zeros are stripped to count significant digits; for example,
    // "0.0000001" and "100" each count as one digit.
    digits.erase(0, digits.find_first_not_of('0'));
    digits.erase(digits.find_last_not_of('0') + 1);
    EXPECT_LE(digits.size(), 16u);
    EXPECT_EQ(plainDecimalText(numericValue(text)), text);
  }
}

TEST(PlainDecimalText, SameTextComparesAsWritten) {
  struct Case {
    double a;
    double b;
    bool same;
  };
  // Equality is judged at sixteen digits: 1/3 matches sixteen threes but not fifteen.
  const Case cases[] = {
      {0.1 + 0.2, 0.3, true},
      {0.0, -0.0, true},
      {1.0, std::nextafter(1.0, 2.0), true},
      {1.0 / 3, 0.3333333333333333, true},
      {1.0 / 3, 0.333333333333333, false},
      {2215.5, 2215.25, false},
      {-1, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(plainDecimalText(c.a) + " vs " + plainDecimalText(c.b));
    EXPECT_EQ(sameDecimalText(c.a, c.b), c.same);
  }
}

}  // namespace
}  // namespace vant::files
