/*
 * Translates key names such as Enter, PgUp, F5, Ctrl+C or Alt+X into the key strings a program
 * reads: one character for a plain key, or a 0 and a BIOS scan code built by extendedKey. Names
 * are tried in a fixed order: a single character first, then the plain named keys, the extended
 * keys, F1 to F10, and last the Ctrl+ and Alt+ forms.
 */
#include "pc/input/KeyNames.h"

#include <array>
#include <charconv>
#include <utility>

#include "pc/input/ScanCodes.h"
#include "pc/text/Ascii.h"

namespace vant::pc {
namespace {

std::optional<int> functionNumber(std::string_view name) {
  if (name.size() < 2 || (name[0] != 'F' && name[0] != 'f')) return std::nullopt;
  int n = 0;
  const auto [end, ec] = std::from_chars(name.data() + 1, name.data() + name.size(), n);
  // The whole rest must parse as a number from 1 to 10; from_chars also takes leading zeros, so
  // "F05" gives 5.
  if (ec != std::errc{} || end != name.data() + name.size() || n < 1 || n > 10) return std::nullopt;
  return n;
}

}  // namespace

int altLetterScan(char letter) {
  // The letter keys in the keyboard's row order.
  constexpr std::string_view kRows[] = {"QWERTYUIOP", "ASDFGHJKL", "ZXCVBNM"};
  constexpr int kFirstScan[] = {scan::kQ, scan::kA, scan::kZ};
  letter = ascii::upper(letter);
  for (int r = 0; r < 3; ++r) {
    const auto pos = kRows[r].find(letter);
    // The position in the row is added to that row's first scan code: 'E' is third in the top row,
    // giving 16 + 2 = 18.
    if (pos != std::string_view::npos) return kFirstScan[r] + static_cast<int>(pos);
  }
  return 0;
}

std::optional<std::string> keyStringForName(std::string_view name) {
  // Any single character, including a digit or a space, is returned as itself before any name is
  // matched.
  if (name.size() == 1) return std::string(name);
  static constexpr std::array<std::pair<std::string_view, char>, 5> kPlain{
      {{"Enter", 13}, {"Esc", 27}, {"Backspace", 8}, {"Tab", 9}, {"Space", ' '}}};
  for (const auto& [keyName, code] : kPlain) {
    if (ascii::equalsIgnoringCase(name, keyName)) return std::string(1, code);
  }
  static constexpr std::array<std::pair<std::string_view, int>, 10> kExtended{
      {{"Up", scan::kUp},
       {"Down", scan::kDown},
       {"Left", scan::kLeft},
       {"Right", scan::kRight},
       {"Home", scan::kHome},
       {"End", scan::kEnd},
       {"PgUp", scan::kPgUp},
       {"PgDn", scan::kPgDn},
       {"Ins", scan::kIns},
       {"Del", scan::kDel}}};
  for (const auto& [keyName, code] : kExtended) {
    if (ascii::equalsIgnoringCase(name, keyName)) return extendedKey(code);
  }
  // The scan codes of F1 to F10 are consecutive, so F5 gives 59 - 1 + 5 = 63.
  if (auto f = functionNumber(name)) return extendedKey(scan::kF1 - 1 + *f);
  if (name.size() > 5 && ascii::equalsIgnoringCase(name.substr(0, 5), "Ctrl+")) {
    if (auto f = functionNumber(name.substr(5))) return extendedKey(scan::kCtrlF1 - 1 + *f);
    // Ctrl+letter types the letter's control code, as the keyboard does.
    const char letter = ascii::upper(name[5]);
    // Ctrl+A gives 1 and Ctrl+Z gives 26; any other Ctrl+ name falls through and ends as no key.
    if (name.size() == 6 && letter >= 'A' && letter <= 'Z') return std::string(1, letter - 'A' + 1);
  }
  if (name.size() == 5 && ascii::equalsIgnoringCase(name.substr(0, 4), "Alt+")) {
    const char c = name[4];
    // Alt+1 to Alt+9 count up from 120, and Alt+0 follows them at 129.
    if (c >= '1' && c <= '9') return extendedKey(scan::kAlt1 + (c - '1'));
    if (c == '0') return extendedKey(scan::kAlt0);
    if (const int letter = altLetterScan(c)) return extendedKey(letter);
  }
  return std::nullopt;
}

}  // namespace vant::pc
