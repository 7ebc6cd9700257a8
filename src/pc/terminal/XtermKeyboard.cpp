#include "pc/terminal/XtermKeyboard.h"

namespace vant::pc {
namespace {

char32_t upper(char32_t c) {
  return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c;
}

}  // namespace

void XtermKeyboard::press(const KeyChord& chord) {
  emitPending();
  dropText_ = false;
  const TerminalKey& key = chord.key;
  if (key.key == XtermKey::Character && !chord.givesText) {
    // A plain character comes as the text it types.
    if (key.ctrl || key.alt) pending_ = chord;
    return;
  }
  keys_.push_back(key);
  dropText_ = chord.givesText;
}

void XtermKeyboard::text(std::string_view utf8) {
  if (dropText_) {
    dropText_ = false;
    return;
  }
  if (!pending_) {
    emitText(utf8, false);
    return;
  }
  const KeyChord chord = *pending_;
  pending_.reset();
  if (chord.key.ctrl) {
    // Ctrl chords go by their key; what the text says of them differs from system to system.
    keys_.push_back(chord.key);
    return;
  }
  std::string_view rest = utf8;
  const char32_t typed = rest.empty() ? 0 : nextCodePoint(rest);
  const char32_t own = chord.key.character;
  if (chord.rightAltOnly && typed != own && typed != upper(own)) {
    emitText(utf8, false);  // AltGr typed it
    return;
  }
  emitText(utf8, true);
}

void XtermKeyboard::endOfEvents() {
  emitPending();
}

TerminalKey XtermKeyboard::pop() {
  const TerminalKey key = keys_.front();
  keys_.pop_front();
  return key;
}

void XtermKeyboard::emitPending() {
  if (!pending_) return;
  TerminalKey key = pending_->key;
  pending_.reset();
  if (key.shift) key.character = upper(key.character);
  keys_.push_back(key);
}

void XtermKeyboard::emitText(std::string_view utf8, bool altOnFirst) {
  bool alt = altOnFirst;
  while (!utf8.empty()) {
    const char32_t c = nextCodePoint(utf8);
    // Control characters are no text; their keys send them.
    if (c >= 0x20 && c != 0x7F) keys_.push_back(TerminalKey{XtermKey::Character, c, 0, false, alt});
    alt = false;
  }
}

}  // namespace vant::pc
