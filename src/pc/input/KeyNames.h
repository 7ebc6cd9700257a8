#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace vant::pc {

// The key string of a key name: a single character stands for itself; otherwise Enter,
// Esc, Backspace, Tab, Space, Up, Down, Left, Right, Home, End, PgUp, PgDn, Ins, Del,
// F1-F10, Ctrl+F1-Ctrl+F10, Ctrl+letter, Alt+letter or Alt+digit (names ignore case).
std::optional<std::string> keyStringForName(std::string_view name);

// The scan code of a letter key in either case (for Alt+letter); 0 for anything else.
int altLetterScan(char letter);

// The extended key string (character 0 + scan code).
inline std::string extendedKey(int scan) {
  return std::string{'\0', static_cast<char>(scan)};
}

}  // namespace vant::pc
