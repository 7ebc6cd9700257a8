// The keys, texts and pastes a terminal program gets from the window: any sequence of presses
// and texts, any PC key string, any pasted bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "pc/terminal/XtermKeyboard.h"
#include "pc/terminal/XtermKeys.h"

namespace {

// A pasted text never carries a control character but Tab and Enter, nor an Esc.
void checkPaste(std::string_view pasted) {
  for (const char c : pasted) {
    const auto b = static_cast<unsigned char>(c);
    if ((b < 0x20 && b != '\t' && b != '\r') || b == 0x7F) std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace vant::pc;
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  checkPaste(xtermPasteText(input));
  if (const auto key = terminalKeyForPcKey(input.substr(0, 2))) xtermKeyBytes(*key, size % 2);

  XtermKeyboard keyboard;
  std::string_view rest = input;
  while (!rest.empty()) {
    const auto op = static_cast<unsigned char>(rest[0]);
    rest.remove_prefix(1);
    if (op % 3 == 0 && rest.size() >= 6) {
      KeyChord chord;
      chord.key.key = static_cast<XtermKey>(static_cast<unsigned char>(rest[0]) % 17);
      chord.key.character = static_cast<char32_t>(
          static_cast<unsigned char>(rest[1]) | static_cast<unsigned char>(rest[2]) << 8 |
          (static_cast<unsigned char>(rest[3]) & 0x1F) << 16);
      chord.key.function = static_cast<signed char>(rest[4]);
      const auto flags = static_cast<unsigned char>(rest[5]);
      chord.key.shift = flags & 1, chord.key.alt = flags & 2, chord.key.ctrl = flags & 4;
      chord.rightAltOnly = flags & 8, chord.givesText = flags & 16;
      keyboard.press(chord);
      rest.remove_prefix(6);
    } else if (op % 3 == 1) {
      const std::size_t n = std::min<std::size_t>(op / 3, rest.size());
      keyboard.text(rest.substr(0, n));
      rest.remove_prefix(n);
    } else {
      keyboard.endOfEvents();
    }
  }
  keyboard.endOfEvents();
  while (!keyboard.empty()) {
    const TerminalKey key = keyboard.pop();
    if (xtermKeyBytes(key, key.shift).size() > 16) std::abort();
  }
  return 0;
}
