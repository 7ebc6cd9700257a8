#pragma once
#include <string>

namespace vant {

// A single password as the files keep it: a check number from the number of keys typed and
// a six-character text that does not reveal the password. Check number 0 with the empty text
// is "no password"; 0 with "nocode" marks a line that has none.
struct StoredPassword {
  double checkNumber = 0;
  std::string text;
  bool operator==(const StoredPassword&) const = default;
};

}  // namespace vant
