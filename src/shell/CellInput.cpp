/*
 * Edits one line of text in place on the text cells. The field is redrawn in full after every
 * accepted key, and a cursor block is drawn at position while the field has room. Each edit
 * updates text and position together.
 */
#include "shell/CellInput.h"

#include "common/machine/Keys.h"
#include "common/screen/ScreenOps.h"

namespace vant::shell {

void CELLINPUT(pc::VirtualPc& pc, std::string& text, int column, int& position, int maxLength) {
  const int row = pc.video().textRow();
  for (;;) {
    textPosition(pc, row, column);
    std::string shown = text;
    // Pads the field to maxLength, so a removed character's cell is overwritten.
    if (static_cast<int>(shown.size()) < maxLength) shown.append(maxLength - shown.size(), ' ');
    print(pc, shown, LineEnd::No);
    // A full field shows no cursor.
    if (static_cast<int>(text.size()) < maxLength) {
      textPosition(pc, row, column + position - 1);
      print(pc, "\xB2", LineEnd::No);
    }
    std::string key;
    for (;;) {
      key = readKey(pc);
      if (key.size() != 1) continue;
      const auto c = static_cast<unsigned char>(key[0]);
      // Other keys are read and dropped without a beep.
      if (c == 8 || c == 13 || (c >= 32 && c <= 122)) break;
    }
    if (key == key::kEnterKey) return;
    if (key == key::kBackspaceKey) {
      if (text.empty()) {
        beep(pc);
      } else {
        text.pop_back();
        --position;
      }
      continue;
    }
    text += key;
    ++position;
    // A character beyond maxLength is taken back with a beep, and position moves back with it.
    if (static_cast<int>(text.size()) > maxLength) {
      beep(pc);
      text.pop_back();
      --position;
    }
  }
}

}  // namespace vant::shell
