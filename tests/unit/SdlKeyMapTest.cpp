/*
 * Tests how SDL key presses and typed text become the PC key strings the program reads.
 * pcKeyForSdlKey maps a keycode, a modifier mask and the Num Lock state to a string, or to nullopt
 * when the following text event supplies the character. keyAlsoTypesText says which presses are
 * followed by text that must be dropped. pcKeysForText converts UTF-8 text to code page 437 bytes
 * and drops what it cannot convert.
 */
#include "pc/backends/sdl/SdlKeyMap.h"

#include <gtest/gtest.h>

namespace vant::pc {
namespace {

// An extended key: a zero byte, then the given code.
std::string ext(int scan) {
  return std::string{'\0', static_cast<char>(scan)};
}

TEST(SdlKeyMap, KeyPressesGiveTheirPcKeyStrings) {
  struct Case {
    const char* what;
    SDL_Keycode sym;
    Uint16 mod;
    bool numLock;
    std::optional<std::string> key;  // nullopt: the text event types it
  };
  const Case cases[] = {
      {"F1", SDLK_F1, KMOD_NONE, false, ext(59)},
      {"F8", SDLK_F8, KMOD_NONE, false, ext(66)},
      {"F10", SDLK_F10, KMOD_NONE, false, ext(68)},
      {"Ctrl+F1", SDLK_F1, KMOD_LCTRL, false, ext(94)},
      {"Ctrl+F8", SDLK_F8, KMOD_RCTRL, false, ext(101)},
      {"Up", SDLK_UP, KMOD_NONE, false, ext(72)},
      {"Down", SDLK_DOWN, KMOD_NONE, false, ext(80)},
      {"Left", SDLK_LEFT, KMOD_NONE, false, ext(75)},
      {"Right", SDLK_RIGHT, KMOD_NONE, false, ext(77)},
      {"PgUp", SDLK_PAGEUP, KMOD_NONE, false, ext(73)},
      {"PgDn", SDLK_PAGEDOWN, KMOD_NONE, false, ext(81)},
      {"Home", SDLK_HOME, KMOD_NONE, false, ext(71)},
      {"End", SDLK_END, KMOD_NONE, false, ext(79)},
      {"Esc", SDLK_ESCAPE, KMOD_NONE, false, "\x1b"},
      {"Backspace", SDLK_BACKSPACE, KMOD_NONE, false, "\b"},
      {"Enter", SDLK_RETURN, KMOD_NONE, false, "\r"},
      {"keypad Enter", SDLK_KP_ENTER, KMOD_NONE, true, "\r"},
      {"Tab", SDLK_TAB, KMOD_NONE, false, "\t"},
      {"a", SDLK_a, KMOD_NONE, false, std::nullopt},
      {"Shift+a", SDLK_a, KMOD_LSHIFT, false, std::nullopt},
      {"Ctrl+c", SDLK_c, KMOD_LCTRL, false, "\x03"},
      {"Alt+x", SDLK_x, KMOD_LALT, false, ext(45)},
      {"5", SDLK_5, KMOD_NONE, false, std::nullopt},
      {"keypad 7, Num Lock on", SDLK_KP_7, KMOD_NONE, true, "7"},
      {"keypad 7, Num Lock off", SDLK_KP_7, KMOD_NONE, false, ext(71)},
      {"keypad 2, Num Lock off", SDLK_KP_2, KMOD_NONE, false, ext(80)},
      {"keypad 0, Num Lock off", SDLK_KP_0, KMOD_NONE, false, ext(82)},
      {"keypad 5, Num Lock off", SDLK_KP_5, KMOD_NONE, false, std::nullopt},
      {"Shift+keypad 8, Num Lock on", SDLK_KP_8, KMOD_LSHIFT, true, ext(72)},
      {"keypad period, Num Lock off", SDLK_KP_PERIOD, KMOD_NONE, false, ext(83)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(pcKeyForSdlKey(c.sym, c.mod, c.numLock), c.key);
  }
}

TEST(SdlKeyMap, KeypadTextIsDroppedBecauseTheKeyPressGaveIt) {
  EXPECT_TRUE(keyAlsoTypesText(SDLK_KP_7, KMOD_NONE));
  EXPECT_FALSE(keyAlsoTypesText(SDLK_a, KMOD_NONE));
  EXPECT_FALSE(keyAlsoTypesText(SDLK_RETURN, KMOD_NONE));
}

TEST(SdlKeyMap, TypedTextBecomesCodePage437Keys) {
  // Plain ASCII passes through unchanged.
  EXPECT_EQ(pcKeysForText("aZ5"), "aZ5");
  EXPECT_EQ(pcKeysForText("\xC3\xA9"), "\x82");  // é
  EXPECT_EQ(pcKeysForText("\xE2\x82\xAC"), "");  // no euro sign in the code page
  EXPECT_EQ(pcKeysForText("\xC3"), "");          // a cut-off character types nothing
}

}  // namespace
}  // namespace vant::pc
