// The terminal's side of the text screen: keys, pastes and the mouse for the program, and the
// lines that scrolled off the top.
#include <algorithm>
#include <array>
#include <cstring>

#include "pc/terminal/VtermCells.h"
#include "pc/terminal/XtermKeyboard.h"

namespace vant::pc {
namespace {

// The memcpy calls in keep and shown move these types into and out of StoredCell by their own
// sizes; these checks hold those sizes to at most four bytes.
static_assert(sizeof(VTermColor) == sizeof(std::uint32_t));
static_assert(sizeof(VTermScreenCellAttrs) <= sizeof(std::uint32_t));

VTermModifier modifiersOf(const TerminalMouse& mouse) {
  int mod = VTERM_MOD_NONE;
  if (mouse.shift) mod |= VTERM_MOD_SHIFT;
  if (mouse.alt) mod |= VTERM_MOD_ALT;
  if (mouse.ctrl) mod |= VTERM_MOD_CTRL;
  return static_cast<VTermModifier>(mod);
}

void appendUtf8(std::string& out, char32_t c) {
  // A character as a key with no modifier is its UTF-8.
  out += xtermKeyBytes(TerminalKey{XtermKey::Character, c}, false);
}

}  // namespace

std::string VtermTextScreen::drainOutput() {
  std::string out;
  std::array<char, 256> buffer;
  while (const std::size_t n = vterm_output_read(vt_, buffer.data(), buffer.size()))
    out.append(buffer.data(), n);
  return out;
}

// Pending replies move to heldReplies_ first, so that only the probe's output is compared; that
// output is then discarded, and ESC O A means application mode.
bool VtermTextScreen::applicationCursorKeys() {
  // libvterm keeps the cursor keys' mode to itself: what Up sends tells it.
  heldReplies_ += drainOutput();
  vterm_keyboard_key(vt_, VTERM_KEY_UP, VTERM_MOD_NONE);
  return drainOutput() == "\x1bOA";
}

std::string VtermTextScreen::terminalKeyBytes(const TerminalKey& key) {
  const bool application = applicationCursorKeys();
  return xtermKeyBytes(key, application);
}

// Starting and ending the paste makes libvterm emit the bracketed-paste marks only when the
// program enabled them; earlier replies are held back so they do not mix into the paste.
std::string VtermTextScreen::pasteBytes(std::string_view utf8) {
  heldReplies_ += drainOutput();
  vterm_keyboard_start_paste(vt_);
  std::string out = drainOutput();
  out += xtermPasteText(utf8);
  vterm_keyboard_end_paste(vt_);
  return out + drainOutput();
}

std::string VtermTextScreen::mouseBytes(const TerminalMouse& mouse) {
  // Without a mouse mode the program gets nothing and libvterm is not touched.
  if (!wantsMouse()) return {};
  heldReplies_ += drainOutput();
  const VTermModifier mod = modifiersOf(mouse);
  // 1-based positions are clamped onto the screen and made 0-based: row 0 lands on the first row,
  // and a row past kRows on the last.
  const int row = std::clamp(mouse.row, 1, kRows) - 1;
  const int column = std::clamp(mouse.column, 1, kColumns) - 1;
  // Moving first makes a button report carry this position; a Motion event reports through the
  // move alone.
  vterm_mouse_move(vt_, row, column, mod);
  switch (mouse.kind) {
    case TerminalMouse::Kind::Press:
    case TerminalMouse::Kind::Release:
      if (mouse.button >= 1 && mouse.button <= 3)
        vterm_mouse_button(vt_, mouse.button, mouse.kind == TerminalMouse::Kind::Press, mod);
      break;
    case TerminalMouse::Kind::WheelUp:
      // The wheel is libvterm's buttons 4 and 5, sent as presses only.
      vterm_mouse_button(vt_, 4, true, mod);
      break;
    case TerminalMouse::Kind::WheelDown:
      vterm_mouse_button(vt_, 5, true, mod);
      break;
    case TerminalMouse::Kind::Motion:
      break;
  }
  return drainOutput();
}

void VtermCells::keep(VtermTextScreen& s, int columns, const VTermScreenCell* cells) {
  constexpr int kColumns = TextScreen::kColumns, kLines = VtermTextScreen::kScrollbackLines;
  int index;
  // Until kLines lines are kept, the ring appends; after that scrolledFirst_ is the oldest line,
  // which is overwritten and then advanced so the next-oldest becomes first.
  if (s.scrolledCount_ < kLines) {
    // The ring grows with the output, so that a screen that never scrolls costs nothing.
    index = s.scrolledCount_++;
    s.scrolled_.resize(static_cast<std::size_t>(s.scrolledCount_) * kColumns);
  } else {
    index = s.scrolledFirst_;  // the oldest goes
    s.scrolledFirst_ = (s.scrolledFirst_ + 1) % kLines;
  }
  VtermTextScreen::StoredCell* line = &s.scrolled_[static_cast<std::size_t>(index) * kColumns];
  // Columns past those libvterm passed become blanks in the default colours; only each cell's
  // first character is kept, with its colours and attributes copied bytewise.
  for (int x = 0; x < kColumns; ++x) {
    VTermScreenCell c{};
    if (x < columns) {
      c = cells[x];
    } else {
      c.fg.type = VTERM_COLOR_DEFAULT_FG;
      c.bg.type = VTERM_COLOR_DEFAULT_BG;
    }
    VtermTextScreen::StoredCell& stored = line[x];
    stored = {c.chars[0], 0, 0, 0};
    std::memcpy(&stored.fg, &c.fg, sizeof c.fg);
    std::memcpy(&stored.bg, &c.bg, sizeof c.bg);
    std::memcpy(&stored.attrs, &c.attrs, sizeof c.attrs);
  }
  // The view stays on the lines it shows while the program writes on.
  if (s.linesBack_ > 0) s.linesBack_ = std::min(s.linesBack_ + 1, s.scrolledCount_);
  s.markChanged();
}

bool VtermCells::shown(const VtermTextScreen& s, int row, int column, VTermScreenCell& cell) {
  constexpr int kColumns = TextScreen::kColumns, kLines = VtermTextScreen::kScrollbackLines;
  // Rows above linesBack_ map to kept lines, with line -1 the newest: with linesBack_ 3, row 1
  // shows the third newest.
  const int line = row - 1 - s.linesBack_;
  if (line >= 0) return vterm_screen_get_cell(s.screen_, VTermPos{line, column - 1}, &cell);
  const int age = s.scrolledCount_ + line;  // 0: the oldest kept
  if (age < 0) return false;
  // Ages count from scrolledFirst_, which stays 0 until the ring is full.
  const int index = (s.scrolledFirst_ + age) % kLines;
  const VtermTextScreen::StoredCell& stored =
      s.scrolled_[static_cast<std::size_t>(index) * kColumns +
                  static_cast<std::size_t>(column - 1)];
  cell = VTermScreenCell{};
  cell.chars[0] = stored.character;
  cell.width = 1;
  std::memcpy(&cell.fg, &stored.fg, sizeof cell.fg);
  std::memcpy(&cell.bg, &stored.bg, sizeof cell.bg);
  std::memcpy(&cell.attrs, &stored.attrs, sizeof cell.attrs);
  return true;
}

void VtermTextScreen::scrollView(int lines) {
  // Clamped between the live screen and the oldest kept line; with no change there is no redraw.
  const int back = std::clamp(linesBack_ + lines, 0, scrolledCount_);
  if (back == linesBack_) return;
  linesBack_ = back;
  markChanged();
}

void VtermTextScreen::select(int fromRow, int fromColumn, int toRow, int toColumn) {
  // Positions become reading-order indices of the view, clamped onto the screen, so a drag in
  // either direction gives the same range.
  const auto index = [](int row, int column) {
    return (std::clamp(row, 1, kRows) - 1) * kColumns + std::clamp(column, 1, kColumns) - 1;
  };
  selectionFrom_ = std::min(index(fromRow, fromColumn), index(toRow, toColumn));
  selectionTo_ = std::max(index(fromRow, fromColumn), index(toRow, toColumn));
  markChanged();
}

void VtermTextScreen::clearSelection() {
  if (selectionFrom_ < 0) return;
  selectionFrom_ = selectionTo_ = -1;
  markChanged();
}

bool VtermTextScreen::selected(int row, int column) const {
  // Indices refer to places on the view, so the selection stays on the same screen places when the
  // view scrolls.
  const int index = (row - 1) * kColumns + column - 1;
  return selectionFrom_ >= 0 && index >= selectionFrom_ && index <= selectionTo_;
}

std::string VtermTextScreen::selectedText() const {
  std::string text;
  if (selectionFrom_ < 0) return text;
  // Walks the range row by row: the first row starts at the selection's column, the last stops at
  // its end, and rows between are taken whole.
  const int firstRow = selectionFrom_ / kColumns + 1, lastRow = selectionTo_ / kColumns + 1;
  for (int row = firstRow; row <= lastRow; ++row) {
    const int from = row == firstRow ? selectionFrom_ % kColumns + 1 : 1;
    const int to = row == lastRow ? selectionTo_ % kColumns + 1 : kColumns;
    std::string line;
    for (int column = from; column <= to; ++column) {
      VTermScreenCell c{};
      // Cells past the oldest kept line are skipped, and empty cells copy as spaces.
      if (!VtermCells::shown(*this, row, column, c)) continue;
      if (c.chars[0] == 0) {
        line += ' ';
        continue;
      }
      for (int k = 0; k < VTERM_MAX_CHARS_PER_CELL && c.chars[k] != 0; ++k) {
        // The second cell of a wide character holds no character of its own.
        if (c.chars[k] <= 0x10FFFF) appendUtf8(line, c.chars[k]);
      }
    }
    // A line's end as a terminal user copies it: without the blanks after the text.
    if (row != lastRow || to == kColumns) {
      // An all-blank line becomes empty: find_last_not_of gives npos, and npos + 1 wraps to 0; a
      // last row cut before the last column keeps its blanks.
      line.erase(line.find_last_not_of(' ') + 1);
      if (row != lastRow) line += '\n';
    }
    text += line;
  }
  return text;
}

}  // namespace vant::pc
