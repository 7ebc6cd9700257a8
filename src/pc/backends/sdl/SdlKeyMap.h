#pragma once
#include <SDL.h>

#include <optional>
#include <string>
#include <string_view>

#include "pc/terminal/XtermKeyboard.h"

namespace vant::pc {

// The PC key string of a key press that does not type text (Enter, Esc, arrows, function
// keys, the keypad, Ctrl+letter, Alt+letter); nullopt when the key types text, which then
// comes from the text input event in the user's keyboard layout.
// numLock is the PC's own Num Lock flag: it decides what the keypad keys give.
std::optional<std::string> pcKeyForSdlKey(SDL_Keycode sym, Uint16 mod, bool numLock);

// Whether the key press also produces a text input event that must be dropped because
// pcKeyForSdlKey already gave its key.
bool keyAlsoTypesText(SDL_Keycode sym, Uint16 mod);

// The key press as a terminal program's keyboard sees it (xterm's keys: F11, F12, Ctrl, Alt
// and Shift with every key); nullopt for keys of no meaning there (Shift, Caps Lock).
// numLock decides the keypad as for the PC.
std::optional<KeyChord> terminalChordForSdlKey(SDL_Keycode sym, Uint16 mod, bool numLock);

// The key strings of typed text (UTF-8), each character in code page 437; characters the
// code page lacks are dropped.
std::string pcKeysForText(std::string_view utf8);

}  // namespace vant::pc
