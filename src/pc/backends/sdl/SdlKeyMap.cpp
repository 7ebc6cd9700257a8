/*
 * Turns SDL key presses and typed text into two forms: PC key strings for DOS programs (one
 * character, or an extended key that extendedKey builds from a scan code), and KeyChords for
 * xterm-style terminal programs. Keys that type text are left to SDL's text events, which
 * pcKeysForText converts to code page 437. keyAlsoTypesText tells the caller which text event to
 * drop after a key press already produced its key. Both mappings read the keypad through Num Lock,
 * with Shift inverting it.
 */
#include "pc/backends/sdl/SdlKeyMap.h"

#include <array>
#include <utility>

#include "pc/input/KeyNames.h"
#include "pc/input/ScanCodes.h"
#include "pc/video/Cp437.h"

namespace vant::pc {
namespace {

// A keypad key's two meanings, chosen by Num Lock and Shift.
struct KeypadKey {
  SDL_Keycode sym;
  char digit;  // with Num Lock on
  int scan;    // with Num Lock off (0: nothing)
};

// Keypad 5 has no key with Num Lock off, so its scan is 0.
constexpr std::array<KeypadKey, 11> kKeypad{{
    {SDLK_KP_0, '0', scan::kIns},
    {SDLK_KP_1, '1', scan::kEnd},
    {SDLK_KP_2, '2', scan::kDown},
    {SDLK_KP_3, '3', scan::kPgDn},
    {SDLK_KP_4, '4', scan::kLeft},
    {SDLK_KP_5, '5', 0},
    {SDLK_KP_6, '6', scan::kRight},
    {SDLK_KP_7, '7', scan::kHome},
    {SDLK_KP_8, '8', scan::kUp},
    {SDLK_KP_9, '9', scan::kPgUp},
    {SDLK_KP_PERIOD, '.', scan::kDel},
}};

constexpr std::array<std::pair<SDL_Keycode, int>, 10> kNavigation{{
    {SDLK_UP, scan::kUp},
    {SDLK_DOWN, scan::kDown},
    {SDLK_LEFT, scan::kLeft},
    {SDLK_RIGHT, scan::kRight},
    {SDLK_HOME, scan::kHome},
    {SDLK_END, scan::kEnd},
    {SDLK_PAGEUP, scan::kPgUp},
    {SDLK_PAGEDOWN, scan::kPgDn},
    {SDLK_INSERT, scan::kIns},
    {SDLK_DELETE, scan::kDel},
}};

}  // namespace

// The checks run in order, and the first match wins. Among function keys Ctrl beats Alt, which
// beats Shift, so Ctrl+Shift+F1 gives Ctrl+F1.
std::optional<std::string> pcKeyForSdlKey(SDL_Keycode sym, Uint16 mod, bool numLock) {
  const bool ctrl = mod & KMOD_CTRL;
  const bool alt = mod & KMOD_ALT;
  const bool shift = mod & KMOD_SHIFT;
  switch (sym) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return std::string(1, '\r');
    case SDLK_ESCAPE:
      return std::string(1, '\x1b');
    case SDLK_BACKSPACE:
      return std::string(1, '\b');
    case SDLK_TAB:
      return shift ? extendedKey(scan::kShiftTab) : std::string(1, '\t');
    default:
      break;
  }
  if (sym >= SDLK_F1 && sym <= SDLK_F10) {
    const int n = static_cast<int>(sym - SDLK_F1);
    if (ctrl) return extendedKey(scan::kCtrlF1 + n);
    if (alt) return extendedKey(scan::kAltF1 + n);
    if (shift) return extendedKey(scan::kShiftF1 + n);
    return extendedKey(scan::kF1 + n);
  }
  for (const auto& [key, scan] : kNavigation) {
    if (sym == key) return extendedKey(scan);
  }
  // Num Lock on and no Shift gives the digit, and so does Num Lock off with Shift. Num Lock on
  // with Shift gives the navigation key; for keypad 5 that is nothing.
  for (const KeypadKey& k : kKeypad) {
    if (sym != k.sym) continue;
    // Shift inverts Num Lock, as on the PC.
    if (numLock != shift) return std::string(1, k.digit);
    if (k.scan == 0) return std::nullopt;
    return extendedKey(k.scan);
  }
  // SDL letter keycodes are lower case whatever Shift does. Plain letters fall through to nullopt
  // so that their text event types them.
  if (sym >= SDLK_a && sym <= SDLK_z) {
    const char letter = static_cast<char>(sym);
    // Ctrl+letter is the control code: 'c' - 'a' + 1 = 3. Ctrl is checked before Alt.
    if (ctrl) return std::string(1, static_cast<char>(letter - 'a' + 1));
    if (alt) return extendedKey(altLetterScan(letter));
  }
  // Alt+1 to Alt+9 are consecutive from kAlt1; Alt+0 is handled on its own.
  if (alt && sym >= SDLK_1 && sym <= SDLK_9)
    return extendedKey(scan::kAlt1 + static_cast<int>(sym - SDLK_1));
  if (alt && sym == SDLK_0) return extendedKey(scan::kAlt0);
  return std::nullopt;
}

// Every keypad key is reported here, so its text event is dropped whichever meaning the key had.
bool keyAlsoTypesText(SDL_Keycode sym, Uint16 mod) {
  for (const KeypadKey& k : kKeypad) {
    if (sym == k.sym) return true;
  }
  // Ctrl or Alt with any ASCII keycode counts as having typed text, to be dropped.
  if (sym == SDLK_KP_ENTER || sym == SDLK_RETURN || sym == SDLK_TAB) return false;
  // Some systems still send text for Alt+key.
  return (mod & (KMOD_ALT | KMOD_CTRL)) && sym < 128;
}

std::optional<KeyChord> terminalChordForSdlKey(SDL_Keycode sym, Uint16 mod, bool numLock) {
  KeyChord chord;
  TerminalKey& key = chord.key;
  key.shift = mod & KMOD_SHIFT;
  key.ctrl = mod & KMOD_CTRL;
  // A level-three shift (Mode switch) is AltGr for sure: no Alt.
  key.alt = (mod & KMOD_ALT) && !(mod & KMOD_MODE);
  // Set only when the right Alt is held without the left one.
  chord.rightAltOnly = (mod & KMOD_RALT) && !(mod & KMOD_LALT);
  static constexpr std::pair<SDL_Keycode, XtermKey> kNamed[] = {
      {SDLK_RETURN, XtermKey::Enter},      {SDLK_KP_ENTER, XtermKey::Enter},
      {SDLK_ESCAPE, XtermKey::Escape},     {SDLK_BACKSPACE, XtermKey::Backspace},
      {SDLK_TAB, XtermKey::Tab},           {SDLK_UP, XtermKey::Up},
      {SDLK_DOWN, XtermKey::Down},         {SDLK_LEFT, XtermKey::Left},
      {SDLK_RIGHT, XtermKey::Right},       {SDLK_HOME, XtermKey::Home},
      {SDLK_END, XtermKey::End},           {SDLK_PAGEUP, XtermKey::PageUp},
      {SDLK_PAGEDOWN, XtermKey::PageDown}, {SDLK_INSERT, XtermKey::Insert},
      {SDLK_DELETE, XtermKey::Delete},
  };
  for (const auto& [named, xterm] : kNamed) {
    if (sym == named) {
      key.key = xterm;
      return chord;
    }
  }
  // F1 to F12 become function numbers 1 to 12.
  if (sym >= SDLK_F1 && sym <= SDLK_F12) {
    key.key = XtermKey::Function;
    key.function = static_cast<int>(sym - SDLK_F1) + 1;
    return chord;
  }
  static constexpr std::pair<SDL_Keycode, XtermKey> kKeypadKeys[] = {
      {SDLK_KP_0, XtermKey::Insert},      {SDLK_KP_1, XtermKey::End},
      {SDLK_KP_2, XtermKey::Down},        {SDLK_KP_3, XtermKey::PageDown},
      {SDLK_KP_4, XtermKey::Left},        {SDLK_KP_5, XtermKey::None},
      {SDLK_KP_6, XtermKey::Right},       {SDLK_KP_7, XtermKey::Home},
      {SDLK_KP_8, XtermKey::Up},          {SDLK_KP_9, XtermKey::PageUp},
      {SDLK_KP_PERIOD, XtermKey::Delete},
  };
  for (const auto& [keypad, xterm] : kKeypadKeys) {
    if (sym != keypad) continue;
    // Keypad keys are marked as giving text, in either meaning.
    chord.givesText = true;
    if (numLock != key.shift) {
      key.key = XtermKey::Character;
      key.character =
          sym == SDLK_KP_PERIOD ? U'.' : U'0' + static_cast<char32_t>((sym - SDLK_KP_1 + 1) % 10);
      key.shift = false;
    } else {
      key.key = xterm;
      key.shift = false;  // Shift only turned the keypad round
    }
    return chord;
  }
  // Any other keycode below the scancode mask is the key's character; Space is the lowest
  // accepted.
  if (sym >= ' ' && sym < SDLK_SCANCODE_MASK && sym != SDLK_DELETE) {
    key.key = XtermKey::Character;
    key.character = static_cast<char32_t>(sym);
    return chord;
  }
  return std::nullopt;
}

std::string pcKeysForText(std::string_view utf8) {
  std::string keys;
  // A small UTF-8 decoder. The lead byte sets the length and the top bits of the code point, and
  // each continuation byte adds 6 more bits.
  for (std::size_t i = 0; i < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    char32_t cp = lead;
    std::size_t length = 1;
    // For example, "é" is C3 A9: the lead C3 gives cp = 0x03 and length 2, then (0x03 << 6) | 0x29
    // = 0xE9.
    if (lead >= 0xF0)
      cp = lead & 0x07, length = 4;
    else if (lead >= 0xE0)
      cp = lead & 0x0F, length = 3;
    else if (lead >= 0xC0)
      cp = lead & 0x1F, length = 2;
    else if (lead >= 0x80)
      length = 1, cp = 0xFFFD;  // stray continuation byte
    // A sequence cut off at the end of the text stops at the end, and the next step moves i past
    // the end, which ends the outer loop.
    for (std::size_t k = 1; k < length && i + k < utf8.size(); ++k) {
      cp = (cp << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
    }
    i += length;
    // Characters with no code page 437 position are dropped, and so are control codes below 32.
    if (auto code = unicodeToCp437(cp); code && *code >= 32) keys += static_cast<char>(*code);
  }
  return keys;
}

}  // namespace vant::pc
