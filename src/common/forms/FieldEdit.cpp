/*
 * Runs the masked one-line field used by the setup and editor screens. Field lays the text over
 * the mask and keeps a 1-based cursor that settle moves onto a placeholder before each pass.
 * FieldEdit loops: it draws the field, lets waitForKey blink the cursor bar until a key or left
 * click comes, turns scan keys into moves or exits and plain keys into exits or into edits
 * filtered by placeholderAccepts. On exit it redraws in the after colours, hands back the full
 * laid-out text through text, and returns only the placeholder characters. FieldStripper remembers
 * its last result between calls.
 */
#include "common/forms/FieldEdit.h"

#include "common/machine/Keys.h"
#include "common/machine/MouseOps.h"
#include "common/screen/ScreenOps.h"
#include "common/screen/TextDraw.h"
#include "pc/text/Ascii.h"

namespace vant {
namespace {

// A left click is turned into this one-character key so that exitOfPlainKey can treat it like a
// key.
constexpr unsigned char kClickCode = 254;
constexpr unsigned char kCtrlBackspace = 127;

// The placeholder characters in order, without code 255, trimmed of blanks.
std::string placeholderText(std::string_view text, std::string_view mask) {
  std::string out;
  for (std::size_t i = 0; i < mask.size() && i < text.size(); ++i) {
    if (isPlaceholder(mask[i]) && static_cast<unsigned char>(text[i]) != 255) out += text[i];
  }
  return std::string(ascii::trimmed(out, " "));
}

char applyCase(char c, FieldCase mode) {
  if (mode == FieldCase::Upper) return ascii::upper(c);
  if (mode == FieldCase::Lower) return ascii::lower(c);
  return c;
}

// The field's working text and its cursor (1-based, as the drawing formulas count).
class Field {
 public:
  // The initial characters fill the placeholders in order: "1230" under mask "99:99" gives
  // "12:30".
  Field(std::string_view initial, std::string_view mask) : mask_(mask), text_(mask.size(), ' ') {
    std::string padded(initial.substr(0, mask.size()));
    padded.resize(mask.size(), ' ');
    std::size_t next = 0;
    for (std::size_t i = 0; i < mask.size(); ++i)
      text_[i] = isPlaceholder(mask[i]) ? padded[next++] : mask[i];
  }

  int length() const { return static_cast<int>(mask_.size()); }
  int cursor() const { return cursor_; }
  const std::string& text() const { return text_; }
  // Needs cursor_ within 1 to length(); FieldEdit calls it only after settle and only when
  // length() is not 0.
  char placeholderUnderCursor() const { return mask_[cursor_ - 1]; }

  // Onto a placeholder: right over literals; past the end, back left from the last position.
  void settle() {
    while (cursor_ <= length() && isLiteral(cursor_)) ++cursor_;
    // For "99:99", a cursor of 6 comes back to 5.
    if (cursor_ > length()) {
      cursor_ = length();
      while (cursor_ >= 1 && isLiteral(cursor_)) --cursor_;
    }
    if (cursor_ > length()) cursor_ = length();
    // With an empty mask length() is 0 and the cursor still ends at 1.
    if (cursor_ < 1) cursor_ = 1;
  }
  // Blanks every placeholder; literals stay.
  void blank() {
    for (std::size_t i = 0; i < mask_.size(); ++i) {
      if (isPlaceholder(mask_[i])) text_[i] = ' ';
    }
  }
  void put(char c) {
    text_[cursor_ - 1] = c;
    // Typing at the last position moves the cursor past the end; the next settle brings it back,
    // so the last cell is overwritten again and again.
    ++cursor_;
  }
  void backspace() {
    if (cursor_ <= 1) return;
    // Blanks the cell under the cursor, not the one before it, then moves left.
    if (!isLiteral(cursor_)) text_[cursor_ - 1] = ' ';
    stepLeft();
  }
  void left() {
    if (cursor_ > 1) stepLeft();
  }
  // right and end may leave the cursor on a literal or past the end; settle corrects it on the
  // next pass.
  void right() { ++cursor_; }
  void home() { cursor_ = 1; }
  void end() { cursor_ = length(); }

 private:
  bool isLiteral(int position) const { return !isPlaceholder(mask_[position - 1]); }
  // One left and on over literals; off the start, the first placeholder.
  void stepLeft() {
    // For "99:99", moving left from 4 passes the ':' at 3 and lands on 2.
    --cursor_;
    while (cursor_ >= 1 && isLiteral(cursor_)) --cursor_;
    // For "(99)", moving left from 2 reaches 0 and comes forward to 2.
    if (cursor_ < 1) {
      cursor_ = 1;
      while (cursor_ < length() && isLiteral(cursor_)) ++cursor_;
    }
  }

  std::string_view mask_;
  std::string text_;
  int cursor_ = 1;
};

void drawField(pc::VirtualPc& pc, const std::string& text, int row, int col, int fg, int bg) {
  MOUSEHIDE(pc);
  PRINTRC(pc.video().framebuffer(), text, row, col, fg, bg);
  MOUSESHOW(pc);
}

// The 8 x 2 bar under the cursor's cell.
void drawCursorBar(pc::VirtualPc& pc, int row, int col, int cursor, int colour) {
  // Cells are 8 by 16 pixels and row, col and cursor are 1-based: at col 10, cursor 1 and row 5,
  // the bar spans x 72 to 79 on pixel rows 78 and 79.
  const int x = (col + cursor - 2) * 8;
  line(pc.video().framebuffer(), x, row * 16 - 2, x + 7, row * 16 - 1, colour, LineKind::FilledBox);
}

// Blinks the cursor bar, one tick on and one off, until a key or a left click comes.
std::string waitForKey(pc::VirtualPc& pc, int row, int col, int cursor, const FieldColours& colours,
                       ClockRefresher& clock) {
  for (;;) {
    WAITTICKS(pc, 1);
    // The key is read while the bar is hidden, and each pass ends with the bar shown.
    drawCursorBar(pc, row, col, cursor, colours.editBg);
    std::string key = readKey(pc);
    WAITTICKS(pc, 1);
    drawCursorBar(pc, row, col, cursor, colours.editFg);
    int x = 0, y = 0, buttons = 0;
    MOUSESTATE(pc, x, y, buttons);
    // Any left click, anywhere on the screen, replaces the key read in this pass.
    if (buttons == 1) key = std::string(1, static_cast<char>(kClickCode));
    // The clock is polled on every pass, even when no key came.
    clock.poll(pc);
    if (!key.empty()) return key;
  }
}

FieldExit exitOfPlainKey(unsigned char code, const FieldExits& exits) {
  // An exit key whose flag is off gives None and goes on to the placeholder filter.
  if (code == key::kEnter && exits.enter) return FieldExit::Enter;
  if (code == key::kTab && exits.tab) return FieldExit::Tab;
  if (code == key::kEsc && exits.esc) return FieldExit::Esc;
  if (code == kClickCode) return FieldExit::Click;
  return FieldExit::None;
}

FieldExit exitOfScan(unsigned char scan, const FieldExits& exits) {
  if (scan == key::kUp && exits.up) return FieldExit::Up;
  if (scan == key::kPgUp && exits.pgUp) return FieldExit::PgUp;
  if (scan == key::kDown && exits.down) return FieldExit::Down;
  if (scan == key::kPgDn && exits.pgDn) return FieldExit::PgDn;
  return FieldExit::None;
}

}  // namespace

bool placeholderAccepts(char placeholder, unsigned char code) {
  const bool printable = code >= 32 && code <= 126;
  // Upper-casing lets '@', '*' and '|' take letters in either case.
  const char upper = ascii::upper(static_cast<char>(code));
  switch (placeholder) {
    case '#':
      return printable || code == key::kBackspace || code == kCtrlBackspace;
    case '@':
      return (upper >= 'A' && upper <= 'Z') || code == ' ' || code == key::kBackspace;
    case '*':
      return upper == 'Y' || upper == 'N' || code == ' ';
    case '|':
      return upper == 'M' || upper == 'F' || code == ' ';
    default:
      if (placeholder >= '0' && placeholder <= '9')
        return (code >= 32 && code <= static_cast<unsigned char>(placeholder)) ||
               code == key::kBackspace;
      return false;
  }
}

std::string FieldEdit(pc::VirtualPc& pc, std::string& text, std::string_view mask,
                      FieldCase caseMode, FieldExit& exitCode, const FieldExits& exits, int row,
                      int col, const FieldColours& colours, const FieldOptions& options) {
  Field field(text, mask);
  ClockRefresher ownClock;
  ownClock.markShown(pc);
  // The screen's refresher is used when given, so both share one notion of when the clock was last
  // drawn.
  ClockRefresher& clock = options.clock ? *options.clock : ownClock;
  exitCode = FieldExit::None;
  bool untouched = options.replaceOnFirstKey;
  drawField(pc, field.text(), row, col, colours.editFg, colours.editBg);
  while (exitCode == FieldExit::None) {
    field.settle();
    drawField(pc, field.text(), row, col, colours.editFg, colours.editBg);
    const std::string key = waitForKey(pc, row, col, field.cursor(), colours, clock);
    // A scan key may both set an exit and move the cursor; a move with no exit flag simply
    // continues.
    if (const unsigned char scan = key::scanOf(key)) {
      exitCode = exitOfScan(scan, exits);
      if (scan == key::kLeft) field.left();
      if (scan == key::kRight) field.right();
      if (scan == key::kHome) field.home();
      if (scan == key::kEnd) field.end();
      continue;
    }
    // Other multi-character keys are ignored.
    if (key.size() != 1) continue;
    const auto code = static_cast<unsigned char>(key[0]);
    exitCode = exitOfPlainKey(code, exits);
    // A set exit ends the loop at its condition; an empty mask never edits.
    if (exitCode != FieldExit::None || field.length() == 0) continue;
    // Codes such as Enter with its flag off fail here and are ignored.
    if (!placeholderAccepts(field.placeholderUnderCursor(), code)) continue;
    // The quote is refused only after the placeholder has accepted it, for example under '#'.
    if (code == '"' && options.quotedRecord) {
      beep(pc);
    } else if (code >= 32 && code <= 126) {
      if (untouched) {
        // On the first typed character the hidden value is cleared and typing starts at the first
        // placeholder.
        field.blank();
        field.home();
        field.settle();
      }
      field.put(applyCase(static_cast<char>(code), caseMode));
    } else if (code == key::kBackspace || code == kCtrlBackspace) {
      // On Backspace as the first key the cursor stays where it was and backspace then steps left
      // from there.
      if (untouched) field.blank();
      field.backspace();
    }
    // Any key that passed the filter, including a refused quote, ends the replace-on-first-key
    // state.
    untouched = false;
  }
  // Redrawn in the after colours so that the ended field looks different from one being edited.
  drawField(pc, field.text(), row, col, colours.afterFg, colours.afterBg);
  text = field.text();
  return placeholderText(text, mask);
}

std::string FieldStripper::FieldStrip(std::string& value, std::string_view mask) {
  // A value shorter than the mask, such as the "" left by the previous call, gives the last result
  // again: "12:30:00" under "99:99:99" gives "123000", and a second call on the emptied value
  // gives "123000" too.
  if (value.size() < mask.size()) return last_;
  last_ = placeholderText(value, mask);
  value.clear();
  return last_;
}

}  // namespace vant
