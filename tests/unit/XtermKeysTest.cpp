/*
 * Tests the key translation behind a terminal window. xtermKeyBytes turns a TerminalKey into the
 * bytes xterm would send, in normal or application cursor mode. terminalKeyForPcKey maps a PC key
 * string, either one byte or a NUL followed by a scan byte, to a TerminalKey that then goes
 * through the same encoder. xtermPasteText turns pasted text into bytes a program can read as
 * typed input.
 */
#include "pc/terminal/XtermKeys.h"

#include <gtest/gtest.h>

namespace vant::pc {
namespace {

// The helpers fill TerminalKey in its field order: kind, character, function-key number, then
// Shift, Alt and Ctrl.
TerminalKey named(XtermKey key, bool shift = false, bool alt = false, bool ctrl = false) {
  return TerminalKey{key, 0, 0, shift, alt, ctrl};
}
TerminalKey fn(int n, bool shift = false, bool alt = false, bool ctrl = false) {
  return TerminalKey{XtermKey::Function, 0, n, shift, alt, ctrl};
}
TerminalKey ch(char32_t c, bool alt = false, bool ctrl = false) {
  return TerminalKey{XtermKey::Character, c, 0, false, alt, ctrl};
}

TEST(XtermKeys, KeysAreXtermsSequencesWithItsModifierCodes) {
  struct Case {
    const char* what;
    TerminalKey key;
    bool applicationCursor;
    std::string bytes;
  };
  // The number after "1;" is 1 plus 1 for Shift, 2 for Alt and 4 for Ctrl: Ctrl+Shift+Down gives
  // 1+1+4=6, so \x1b[1;6B, and all three give 8. Any modifier switches from the application-mode
  // form to the CSI form, as Ctrl+Up in application mode shows. For tilde keys the code follows
  // the key number, as in 6;5~. Characters go out as UTF-8, and Alt puts ESC in front. With Ctrl,
  // a letter sends the same byte in either case, and a key with no control character is sent
  // unchanged. Surrogates, code points past Unicode, F13 and an empty key all send nothing.
  const Case cases[] = {
      {"Up", named(XtermKey::Up), false, "\x1b[A"},
      {"Up, application mode", named(XtermKey::Up), true, "\x1bOA"},
      {"Ctrl+Up, application mode", named(XtermKey::Up, false, false, true), true, "\x1b[1;5A"},
      {"Shift+Left", named(XtermKey::Left, true), false, "\x1b[1;2D"},
      {"Alt+Right", named(XtermKey::Right, false, true), false, "\x1b[1;3C"},
      {"Ctrl+Shift+Down", named(XtermKey::Down, true, false, true), false, "\x1b[1;6B"},
      {"Ctrl+Alt+Shift+Up", named(XtermKey::Up, true, true, true), false, "\x1b[1;8A"},
      {"Home", named(XtermKey::Home), false, "\x1b[H"},
      {"End, application mode", named(XtermKey::End), true, "\x1bOF"},
      {"Ctrl+Home", named(XtermKey::Home, false, false, true), false, "\x1b[1;5H"},
      {"Shift+End", named(XtermKey::End, true), false, "\x1b[1;2F"},
      {"PgUp", named(XtermKey::PageUp), false, "\x1b[5~"},
      {"Ctrl+PgDn", named(XtermKey::PageDown, false, false, true), false, "\x1b[6;5~"},
      {"Alt+PgUp", named(XtermKey::PageUp, false, true), false, "\x1b[5;3~"},
      {"Ins", named(XtermKey::Insert), false, "\x1b[2~"},
      {"Shift+Del", named(XtermKey::Delete, true), false, "\x1b[3;2~"},
      {"F1", fn(1), false, "\x1bOP"},
      {"Ctrl+F4", fn(4, false, false, true), false, "\x1b[1;5S"},
      {"F5", fn(5), false, "\x1b[15~"},
      {"F10", fn(10), false, "\x1b[21~"},
      {"F11", fn(11), false, "\x1b[23~"},
      {"F12", fn(12), false, "\x1b[24~"},
      {"Shift+F12", fn(12, true), false, "\x1b[24;2~"},
      {"F13 does not exist", fn(13), false, ""},
      {"Enter", named(XtermKey::Enter), false, "\r"},
      {"Tab", named(XtermKey::Tab), false, "\t"},
      {"Shift+Tab", named(XtermKey::Tab, true), false, "\x1b[Z"},
      {"Backspace", named(XtermKey::Backspace), false, "\x7f"},
      {"Ctrl+Backspace", named(XtermKey::Backspace, false, false, true), false, "\b"},
      {"Alt+Backspace", named(XtermKey::Backspace, false, true), false, "\x1b\x7f"},
      {"Esc", named(XtermKey::Escape), false, "\x1b"},
      {"a", ch('a'), false, "a"},
      {"e acute", ch(U'\u00e9'), false, "\xC3\xA9"},
      {"euro", ch(U'\u20ac'), false, "\xE2\x82\xAC"},
      {"an emoji", ch(U'\U0001F600'), false, "\xF0\x9F\x98\x80"},
      {"Alt+b", ch('b', true), false,
       "\x1b"
       "b"},
      {"Alt+B", ch('B', true), false,
       "\x1b"
       "B"},
      {"Ctrl+c", ch('c', false, true), false, "\x03"},
      {"Ctrl+C", ch('C', false, true), false, "\x03"},
      {"Ctrl+Alt+x", ch('x', true, true), false, "\x1b\x18"},
      {"Ctrl+Space", ch(' ', false, true), false, std::string(1, '\0')},
      {"Ctrl+\\", ch('\\', false, true), false, "\x1c"},
      {"Ctrl+]", ch(']', false, true), false, "\x1d"},
      {"Ctrl+[", ch('[', false, true), false, "\x1b"},
      {"Ctrl+/", ch('/', false, true), false, "\x1f"},
      {"Ctrl+4", ch('4', false, true), false, "\x1c"},
      {"Ctrl with a key of no control character", ch(U'\u00fc', false, true), false, "\xC3\xBC"},
      {"a surrogate is no character", ch(0xD800), false, ""},
      {"beyond Unicode", ch(0x110000), false, ""},
      {"nothing", TerminalKey{}, false, ""},
  };
  // Each case's description labels its failures.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(xtermKeyBytes(c.key, c.applicationCursor), c.bytes);
  }
}

TEST(XtermKeys, PcKeyStringsReachATerminalProgramAsTheSameKeys) {
  // ext builds an extended PC key: a NUL byte followed by the scan byte.
  const auto ext = [](int scan) { return std::string{'\0', static_cast<char>(scan)}; };
  struct Case {
    std::string pcKey;
    std::string bytes;
  };
  // PC Backspace arrives as DEL, as xterm's does, and a single byte above 127 is re-encoded as
  // UTF-8, as \x82 becomes é. Extended keys come out as the same arrows, function keys and
  // modified keys, and some become ESC plus a letter or digit, as Alt would send. An unknown scan
  // byte or a two-character string yields no bytes.
  const Case cases[] = {
      {"\r", "\r"},
      {"\b", "\x7f"},
      {"\t", "\t"},
      {"\x1b", "\x1b"},
      {"\x03", "\x03"},
      {"\x1c", "\x1c"},
      {"\x82", "\xC3\xA9"},
      {"A", "A"},
      {ext(72), "\x1b[A"},
      {ext(15), "\x1b[Z"},
      {ext(59), "\x1bOP"},
      {ext(68), "\x1b[21~"},
      {ext(84), "\x1b[1;2P"},
      {ext(94), "\x1b[1;5P"},
      {ext(113), "\x1b[21;3~"},
      {ext(45), "\x1bx"},
      {ext(16), "\x1bq"},
      {ext(50), "\x1bm"},
      {ext(120),
       "\x1b"
       "1"},
      {ext(129),
       "\x1b"
       "0"},
      {ext(133), "\x1b[23~"},
      {ext(134), "\x1b[24~"},
      {ext(115), "\x1b[1;5D"},
      {ext(132), "\x1b[5;5~"},
      {ext(152), "\x1b[1;3A"},
      {ext(3), ""},
      {"ab", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.pcKey));
    const auto key = terminalKeyForPcKey(c.pcKey);
    // A missing key counts as empty bytes here, so an unmapped key and a key that encodes to
    // nothing are checked alike.
    EXPECT_EQ(key ? xtermKeyBytes(*key, false) : std::string(), c.bytes);
  }
}

TEST(XtermKeys, PastedTextKeepsLineBreaksAsEnterAndLosesControlCharacters) {
  // CRLF and a lone LF both become one CR, the byte Enter sends.
  EXPECT_EQ(xtermPasteText("ls -l\r\nwc\n"), "ls -l\rwc\r");
  EXPECT_EQ(xtermPasteText("a\tb"), "a\tb");
  // A paste cannot end its own brackets, interrupt the program or smuggle a sequence in.
  EXPECT_EQ(xtermPasteText("x\x1b[201~rm\x03\x7f"), "x[201~rm");
  EXPECT_EQ(xtermPasteText("\xC5\x81\xC3\xB3"
                           "d\xC5\xBA \xE2\x82\xAC"),
            "\xC5\x81\xC3\xB3"
            "d\xC5\xBA \xE2\x82\xAC");
  // The two-byte UTF-8 form of the C1 CSI is a control character too and is dropped like ESC.
  EXPECT_EQ(xtermPasteText("\xC2\x9B"
                           "1m"),
            "1m");                                // the 8-bit CSI
  // A stray \xFF and a lead byte with no continuation are both dropped, and the valid text before
  // them is kept.
  EXPECT_EQ(xtermPasteText("ok\xFF\xC3"), "ok");  // malformed UTF-8
}

}  // namespace
}  // namespace vant::pc
