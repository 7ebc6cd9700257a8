/*
 * Keeps a text screen as a flat row-major array of cells with a 1-based cursor. print writes bytes
 * at the cursor in the current colours, newLine moves down or scrolls the whole array up one row
 * at the bottom, and each change sets the changed flag.
 */
#include "pc/video/CellTextScreen.h"

#include <algorithm>

namespace vant::pc {

CellTextScreen::CellTextScreen() { clear(); }

void CellTextScreen::clear() {
  cells_.fill(TextCell{' ', fg_, bg_});
  row_ = 1;
  column_ = 1;
  changed_ = true;
}

void CellTextScreen::setColour(int fg, int bg) {
  // Text mode keeps 4 bits of foreground and 3 of background (bit 3 would blink).
  fg_ = static_cast<std::uint8_t>(fg & 0x0F);
  bg_ = static_cast<std::uint8_t>(bg & 0x07);
}

void CellTextScreen::setCursor(int row, int column) {
  row_ = std::clamp(row, 1, kRows);
  column_ = std::clamp(column, 1, kColumns);
  changed_ = true;
}

void CellTextScreen::print(std::string_view text) {
  for (char ch : text) {
    // Wrapping waits for the next character, so text ending in the last column leaves column_ at
    // kColumns + 1 without scrolling.
    if (column_ > kColumns) newLine();
    cells_[(row_ - 1) * kColumns + (column_ - 1)] = TextCell{static_cast<std::uint8_t>(ch), fg_, bg_};
    ++column_;
  }
  changed_ = true;
}

void CellTextScreen::newLine() {
  column_ = 1;
  if (row_ == kRows) scrollUp();
  else ++row_;
  changed_ = true;
}

TextCell CellTextScreen::cell(int row, int column) const {
  if (row < 1 || row > kRows || column < 1 || column > kColumns) return {};
  return cells_[(row - 1) * kColumns + (column - 1)];
}

void CellTextScreen::scrollUp() {
  std::copy(cells_.begin() + kColumns, cells_.end(), cells_.begin());
  // The new bottom row is blank in the current colours.
  std::fill(cells_.end() - kColumns, cells_.end(), TextCell{' ', fg_, bg_});
}

}  // namespace vant::pc
