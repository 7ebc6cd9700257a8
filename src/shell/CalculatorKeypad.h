#pragma once
#include <array>
#include <string_view>

#include "common/screen/Button.h"

namespace vant::shell {

// A key of the calculator's keypad: how it looks (its label by PRINTXY on the key's fill, its
// hot letter underlined in colour 1), where a click takes it, and the key string it stands for.
struct CalculatorKey {
  Button button;
  HitArea hit;
  std::string_view key;
};

// Esc, Bk Space, Clear, the digits, the point, Enter, the four operators, the two arrows,
// Clear M and Print. The click areas are those of the keypad, not the keys' own rectangles.
extern const std::array<CalculatorKey, 23> kCalculatorKeys;

// The key of a key string ("7", "+", "\r", character 0 + 72 ...); Esc for one that has none.
const CalculatorKey& keyOf(std::string_view keyString);

}  // namespace vant::shell
