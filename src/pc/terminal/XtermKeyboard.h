#pragma once
#include <deque>
#include <optional>
#include <string_view>

#include "pc/terminal/XtermKeys.h"

namespace vant::pc {

// A key press as the window reports it, before the text it may type.
struct KeyChord {
  // Character keys carry the key's own character; alt is either Alt key, never AltGr when the
  // window can tell it (a level-three shift).
  TerminalKey key;
  // Only the right Alt is held: on many layouts it is AltGr, which the text tells.
  bool rightAltOnly = false;
  // The press gives its key itself, and the text it also types is dropped (the keypad).
  bool givesText = false;
};

// Turns a window's key presses and typed text into the keys a terminal program gets, as
// xterm does: text as typed, whatever the layout; Ctrl and Alt chords by their key, Alt as
// Meta. A press comes before the text it types, so a Ctrl or Alt chord waits for the text
// that may follow: a right Alt that typed a character other than the key's own was AltGr, and
// the character goes alone. AltGr is never Alt.
class XtermKeyboard {
 public:
  void press(const KeyChord& chord);
  void text(std::string_view utf8);
  // The window's events are all read: a chord still waiting typed no text.
  void endOfEvents();
  bool empty() const { return keys_.empty(); }
  TerminalKey pop();

 private:
  void emitPending();
  void emitText(std::string_view utf8, bool altOnFirst);

  std::deque<TerminalKey> keys_;
  std::optional<KeyChord> pending_;
  bool dropText_ = false;
};

}  // namespace vant::pc
