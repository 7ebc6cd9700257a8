#include "pc/input/KeyNames.h"

#include <array>
#include <charconv>
#include <utility>

namespace vant::pc {
namespace {

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const auto lower = [](char c) {
      return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c;
    };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

// Scan codes of the letter keys, in the keyboard's row order.
int altLetterScan(char letter) {
  constexpr std::string_view kRows[] = {"QWERTYUIOP", "ASDFGHJKL", "ZXCVBNM"};
  constexpr int kFirstScan[] = {16, 30, 44};
  if (letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 32);
  for (int r = 0; r < 3; ++r) {
    const auto pos = kRows[r].find(letter);
    if (pos != std::string_view::npos) return kFirstScan[r] + static_cast<int>(pos);
  }
  return 0;
}

std::optional<int> functionNumber(std::string_view name) {
  if (name.size() < 2 || (name[0] != 'F' && name[0] != 'f')) return std::nullopt;
  int n = 0;
  const auto [end, ec] = std::from_chars(name.data() + 1, name.data() + name.size(), n);
  if (ec != std::errc{} || end != name.data() + name.size() || n < 1 || n > 10) return std::nullopt;
  return n;
}

}  // namespace

std::optional<std::string> keyStringForName(std::string_view name) {
  if (name.size() == 1) return std::string(name);
  static constexpr std::array<std::pair<std::string_view, char>, 5> kPlain{
      {{"Enter", 13}, {"Esc", 27}, {"Backspace", 8}, {"Tab", 9}, {"Space", ' '}}};
  for (const auto& [keyName, code] : kPlain) {
    if (equalsIgnoringCase(name, keyName)) return std::string(1, code);
  }
  static constexpr std::array<std::pair<std::string_view, int>, 10> kExtended{{{"Up", 72},
                                                                               {"Down", 80},
                                                                               {"Left", 75},
                                                                               {"Right", 77},
                                                                               {"Home", 71},
                                                                               {"End", 79},
                                                                               {"PgUp", 73},
                                                                               {"PgDn", 81},
                                                                               {"Ins", 82},
                                                                               {"Del", 83}}};
  for (const auto& [keyName, scan] : kExtended) {
    if (equalsIgnoringCase(name, keyName)) return extendedKey(scan);
  }
  if (auto f = functionNumber(name)) return extendedKey(58 + *f);
  if (name.size() > 5 && equalsIgnoringCase(name.substr(0, 5), "Ctrl+")) {
    if (auto f = functionNumber(name.substr(5))) return extendedKey(93 + *f);
  }
  if (name.size() == 5 && equalsIgnoringCase(name.substr(0, 4), "Alt+")) {
    const char c = name[4];
    if (c >= '1' && c <= '9') return extendedKey(120 + (c - '1'));
    if (c == '0') return extendedKey(129);
    if (const int scan = altLetterScan(c)) return extendedKey(scan);
  }
  return std::nullopt;
}

}  // namespace vant::pc
