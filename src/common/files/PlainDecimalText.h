#pragma once
#include <string>

namespace vant::files {

// The decimal text the data files hold for a number: optional "-", integer digits, and for a
// non-integer a point and the shortest digits giving the value back, at most 16 significant
// digits in all. Never an exponent, "+" or blank. 0.5 -> "0.5", -0 -> "0".
std::string plainDecimalText(double value);

// Whether two numbers would be written as the same text; check numbers are compared this way.
bool sameDecimalText(double a, double b);

}  // namespace vant::files
