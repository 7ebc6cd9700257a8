// The keys a terminal program gets for what the window reports, keyboard layout included: a
// layout shows in the text events that follow the key presses.
#include <gtest/gtest.h>

#include <vector>

#include "pc/backends/sdl/SdlKeyMap.h"
#include "pc/terminal/XtermKeyboard.h"

namespace vant::pc {
namespace {

// One window event: a key press when sym is nonzero, otherwise a text event whose UTF-8 is in
// text; mod holds SDL modifier bits.
struct Event {
  SDL_Keycode sym = 0;  // 0: a text event
  Uint16 mod = KMOD_NONE;
  const char* text = nullptr;
};
// A key press with no text of its own; a following text event, if any, carries what the layout
// made of it.
Event down(SDL_Keycode sym, Uint16 mod = KMOD_NONE) {
  return Event{sym, mod, nullptr};
}
// Text with sym 0, as a layout or an input method delivers it after (or without) a press.
Event text(const char* utf8) {
  return Event{0, KMOD_NONE, utf8};
}

// The bytes the program gets for the events, read from the window in one go.
std::string bytesFor(const std::vector<Event>& events, bool numLock = true) {
  // A fresh keyboard for each call, so no state from an earlier case carries over.
  XtermKeyboard keyboard;
  for (const Event& e : events) {
    if (e.text) {
      keyboard.text(e.text);
    } else if (auto chord = terminalChordForSdlKey(e.sym, e.mod, numLock)) {
      keyboard.press(*chord);
    }
  }
  // Called once the whole batch is fed and before draining. The "no text" cases show that a press
  // with no text event after it still yields its bytes.
  keyboard.endOfEvents();
  std::string bytes;
  while (!keyboard.empty()) bytes += xtermKeyBytes(keyboard.pop(), false);
  return bytes;
}

TEST(TerminalKeyboard, LayoutsKeysAndModifiersGiveXtermsBytes) {
  struct Case {
    const char* layout;
    const char* keys;
    std::vector<Event> events;
    std::string bytes;
  };
  // For plain and AltGr keys the text after a press decides the character, which is how the layout
  // shows. Alt prefixes ESC, and Ctrl gives a control code even when text follows (Ctrl+c gives
  // 0x03, Ctrl+Space gives NUL). Cursor, paging and function keys use CSI with an xterm modifier
  // parameter: Shift is 2, Alt is 3 and Ctrl is 5, so Ctrl+Left gives ESC [1;5D. AltGr as
  // KMOD_MODE adds no parameter to Down.
  const Case cases[] = {
      {"us", "a", {down(SDLK_a), text("a")}, "a"},
      {"us", "Shift+a", {down(SDLK_a, KMOD_LSHIFT), text("A")}, "A"},
      {"de", "AltGr+Q", {down(SDLK_q, KMOD_RALT), text("@")}, "@"},
      {"de", "AltGr+7", {down(SDLK_7, KMOD_RALT), text("{")}, "{"},
      {"de", "AltGr+8", {down(SDLK_8, KMOD_RALT), text("[")}, "["},
      {"de", "AltGr+9", {down(SDLK_9, KMOD_RALT), text("]")}, "]"},
      {"de", "AltGr+0", {down(SDLK_0, KMOD_RALT), text("}")}, "}"},
      {"de", "AltGr+E", {down(SDLK_e, KMOD_RALT), text("\xE2\x82\xAC")}, "\xE2\x82\xAC"},
      {"de", "AltGr as Mode switch", {down(SDLK_q, KMOD_MODE), text("@")}, "@"},
      {"de",
       "AltGr+Q, AltGr+Q",
       {down(SDLK_q, KMOD_RALT), text("@"), down(SDLK_q, KMOD_RALT), text("@")},
       "@@"},
      {"de", "\xC3\xBC", {down(0xFC), text("\xC3\xBC")}, "\xC3\xBC"},
      {"de", "Shift+7", {down(SDLK_7, KMOD_LSHIFT), text("/")}, "/"},
      {"de",
       "Alt+b",
       {down(SDLK_b, KMOD_LALT), text("b")},
       "\x1b"
       "b"},
      {"us",
       "Alt+b, no text",
       {down(SDLK_b, KMOD_LALT)},
       "\x1b"
       "b"},
      {"us",
       "Alt+Shift+b, no text",
       {down(SDLK_b, KMOD_LALT | KMOD_LSHIFT)},
       "\x1b"
       "B"},
      {"us",
       "Alt+Shift+b",
       {down(SDLK_b, KMOD_LALT | KMOD_LSHIFT), text("B")},
       "\x1b"
       "B"},
      {"us", "Alt+.", {down(SDLK_PERIOD, KMOD_LALT), text(".")}, "\x1b."},
      {"us",
       "right Alt+f",
       {down(SDLK_f, KMOD_RALT), text("f")},
       "\x1b"
       "f"},
      {"us",
       "right Alt+f, no text",
       {down(SDLK_f, KMOD_RALT)},
       "\x1b"
       "f"},
      {"us",
       "Alt+f then x",
       {down(SDLK_f, KMOD_LALT), down(SDLK_x), text("x")},
       "\x1b"
       "fx"},
      {"us", "Ctrl+c", {down(SDLK_c, KMOD_LCTRL)}, "\x03"},
      {"us", "Ctrl+c with text", {down(SDLK_c, KMOD_LCTRL), text("c")}, "\x03"},
      {"us", "Ctrl+\\", {down(SDLK_BACKSLASH, KMOD_LCTRL)}, "\x1c"},
      {"us", "Ctrl+]", {down(SDLK_RIGHTBRACKET, KMOD_RCTRL)}, "\x1d"},
      {"us", "Ctrl+Space", {down(SDLK_SPACE, KMOD_LCTRL)}, std::string(1, '\0')},
      {"us", "Ctrl+Alt+x", {down(SDLK_x, KMOD_LCTRL | KMOD_LALT)}, "\x1b\x18"},
      {"us", "F11", {down(SDLK_F11)}, "\x1b[23~"},
      {"us", "F12", {down(SDLK_F12)}, "\x1b[24~"},
      {"us", "Ctrl+F5", {down(SDLK_F5, KMOD_LCTRL)}, "\x1b[15;5~"},
      {"us", "Ctrl+Left", {down(SDLK_LEFT, KMOD_LCTRL)}, "\x1b[1;5D"},
      {"us", "Shift+Up", {down(SDLK_UP, KMOD_LSHIFT)}, "\x1b[1;2A"},
      {"us", "Alt+Down", {down(SDLK_DOWN, KMOD_LALT)}, "\x1b[1;3B"},
      {"de", "AltGr+Down is Down", {down(SDLK_DOWN, KMOD_MODE)}, "\x1b[B"},
      {"us", "Ctrl+Home", {down(SDLK_HOME, KMOD_LCTRL)}, "\x1b[1;5H"},
      {"us", "Shift+End", {down(SDLK_END, KMOD_LSHIFT)}, "\x1b[1;2F"},
      {"us", "Ctrl+PgUp", {down(SDLK_PAGEUP, KMOD_LCTRL)}, "\x1b[5;5~"},
      {"us", "Alt+PgDn", {down(SDLK_PAGEDOWN, KMOD_LALT)}, "\x1b[6;3~"},
      {"us", "Enter", {down(SDLK_RETURN)}, "\r"},
      {"us", "Backspace", {down(SDLK_BACKSPACE)}, "\x7f"},
      {"us", "Esc", {down(SDLK_ESCAPE)}, "\x1b"},
      {"us", "Shift+Tab", {down(SDLK_TAB, KMOD_LSHIFT)}, "\x1b[Z"},
      {"us", "keypad 7, Num Lock on", {down(SDLK_KP_7), text("7")}, "7"},
      {"us", "keypad 0, Num Lock on", {down(SDLK_KP_0), text("0")}, "0"},
      {"us", "keypad Enter", {down(SDLK_KP_ENTER)}, "\r"},
      {"us",
       "Shift, then a",
       {down(SDLK_LSHIFT, KMOD_LSHIFT), down(SDLK_a, KMOD_LSHIFT), text("A")},
       "A"},
      {"us", "text without a key (an input method)", {text("\xE6\x97\xA5")}, "\xE6\x97\xA5"},
  };
  for (const Case& c : cases) {
    // The trace names the layout and the keys, so a failing row can be found among the cases.
    SCOPED_TRACE(std::string(c.layout) + ": " + c.keys);
    EXPECT_EQ(bytesFor(c.events), c.bytes);
  }
}

// With Num Lock off, keypad 7 gives Home (ESC [H) even though text "7" follows, and keypad 8 gives
// Up. With it on, Shift+keypad 8 still gives Up, while keypad period keeps its text.
TEST(TerminalKeyboard, TheKeypadFollowsThePcsNumLock) {
  EXPECT_EQ(bytesFor({down(SDLK_KP_7), text("7")}, false), "\x1b[H");
  EXPECT_EQ(bytesFor({down(SDLK_KP_8)}, false), "\x1b[A");
  EXPECT_EQ(bytesFor({down(SDLK_KP_8, KMOD_LSHIFT), text("8")}, true), "\x1b[A");
  EXPECT_EQ(bytesFor({down(SDLK_KP_PERIOD), text(".")}, true), ".");
}

}  // namespace
}  // namespace vant::pc
