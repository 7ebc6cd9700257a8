#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vant::pc {

// The keys a terminal program tells apart. Characters come as themselves; the rest by name.
enum class XtermKey : std::uint8_t {
  None,
  Character,
  Enter,
  Tab,
  Backspace,
  Escape,
  Up,
  Down,
  Right,
  Left,
  Home,
  End,
  PageUp,
  PageDown,
  Insert,
  Delete,
  Function,  // F1-F12
};

// A key press as a terminal program gets it. A character is what the keyboard layout typed;
// with Ctrl or Alt held it is the key's own character (its unshifted one, a letter in either
// case).
struct TerminalKey {
  XtermKey key = XtermKey::None;
  char32_t character = 0;  // XtermKey::Character
  int function = 0;        // XtermKey::Function: 1-12
  bool shift = false;
  bool alt = false;
  bool ctrl = false;
  bool operator==(const TerminalKey&) const = default;
};

// The bytes xterm sends for the key: characters in UTF-8, Alt as a leading Esc, Ctrl+letter
// and the other control characters, named keys as their escape sequences with xterm's
// modifier parameter (CSI 1;m A, CSI 5;m ~). applicationCursor: the program has asked for
// the cursor keys' application mode (Esc O A). "" for a key that sends nothing.
std::string xtermKeyBytes(const TerminalKey& key, bool applicationCursor);

// The terminal key of a PC key string (one character of code page 437, or character 0 and a
// scan code), so that keys typed for the PC reach a terminal program as the same key.
std::optional<TerminalKey> terminalKeyForPcKey(std::string_view pcKey);

// Pasted text as a terminal sends it: line breaks as Enter (CR), and no other control
// character, so that a paste can neither interrupt the program nor end its paste brackets.
std::string xtermPasteText(std::string_view utf8);

// The code points of UTF-8 text, one at a time, taken off its front; U+FFFD for a malformed
// sequence. utf8 must not be empty.
char32_t nextCodePoint(std::string_view& utf8);

}  // namespace vant::pc
