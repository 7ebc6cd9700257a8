#pragma once
#include <string>
#include <string_view>

#include "common/screen/HeaderLine.h"
#include "pc/VirtualPc.h"

namespace vant {

// The masked single-line field of the setup and editor screens (VGAINPUT).
//
// A mask character is a placeholder that takes input or a literal shown as it stands:
//   #  any printable character          0-9  blank, punctuation up to '/' and digits up to it
//   @  letters and the blank            *    Y, N and the blank
//   |  M, F and the blank               else a literal
enum class FieldExit {
  None = 0,
  Up = 1,
  PgUp = 2,
  Down = 3,
  PgDn = 4,
  Enter = 5,
  Tab = 6,
  Esc = 7,
  Click = 8,  // the left button alone, anywhere: always an exit
};

// Which keys end the edit; a key whose flag is off is not an exit (Enter, Tab and Esc then go
// through the placeholder's filter, which refuses them).
struct FieldExits {
  bool up = false, pgUp = false, down = false, pgDn = false;
  bool enter = false, tab = false, esc = false;
};

enum class FieldCase { AsTyped = 0, Upper = 1, Lower = 2 };

struct FieldColours {
  int editBg = 0, editFg = 7;    // while editing
  int afterBg = 0, afterFg = 7;  // once it ends
};

struct FieldOptions {
  // The text is stored between double quotes in a data file, where a typed '"' would end
  // the record: it is refused with a beep.
  bool quotedRecord = false;
  // The header's clock refresher of the screen, if it has one; otherwise the field keeps its
  // own, which redraws the clock only when the time changes during the edit.
  ClockRefresher* clock = nullptr;
  // The initial text stands for a value that is not shown (a stored password's asterisks): the
  // first character typed, or Backspace, blanks the whole field before it acts.
  bool replaceOnFirstKey = false;
};

// Edits text (the initial value; on return the field's L characters, literals included) at
// the 1-based text cell (row, col). Returns the placeholder characters without code 255,
// trimmed of blanks; exitCode tells which key ended the edit.
std::string FieldEdit(pc::VirtualPc& pc, std::string& text, std::string_view mask,
                      FieldCase caseMode, FieldExit& exitCode, const FieldExits& exits, int row,
                      int col, const FieldColours& colours, const FieldOptions& options = {});

// Whether c is a placeholder of a mask.
constexpr bool isPlaceholder(char c) {
  return c == '#' || (c >= '0' && c <= '9') || c == '@' || c == '*' || c == '|';
}
// Whether the placeholder accepts the key code (Backspace 8 and Ctrl+Backspace 127 included
// where they edit).
bool placeholderAccepts(char placeholder, unsigned char code);

// Takes a formatted value (a time under "99:99:99") back to the characters FieldEdit expects
// as its initial text: those at the mask's placeholders, without code 255, trimmed; the value
// is then emptied. A value shorter than the mask is left alone and gives the previous result
// again, which callers use as the next field's initial text.
class FieldStripper {
 public:
  std::string FieldStrip(std::string& value, std::string_view mask);

 private:
  std::string last_;
};

}  // namespace vant
