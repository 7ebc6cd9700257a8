/*
 * Thin wrappers that pass the basic screen operations on to the virtual PC's video adapter, and
 * drawing helpers that work straight on a framebuffer. line draws a line, a one-pixel box outline
 * or a filled box. saveRect copies a rectangle out into a SavedRect, and restoreRect copies it
 * back and then empties it.
 */
#include "common/screen/ScreenOps.h"

#include <algorithm>
#include <iterator>

namespace vant {

void setGraphicsScreen(pc::VirtualPc& pc) {
  pc.video().setGraphicsMode();
}
void setTextScreen(pc::VirtualPc& pc) {
  pc.video().setTextMode();
}
void clearScreen(pc::VirtualPc& pc) {
  pc.video().clearScreen();
}
void textColour(pc::VirtualPc& pc, int fg, int bg) {
  pc.video().setTextColour(fg, bg);
}
void textPosition(pc::VirtualPc& pc, int row, int column) {
  pc.video().setTextPosition(row, column);
}
void print(pc::VirtualPc& pc, std::string_view text, LineEnd end) {
  pc.video().print(text, end == LineEnd::Yes);
}
void beep(pc::VirtualPc& pc) {
  pc.beep();
}

void line(pc::Framebuffer& fb, int x1, int y1, int x2, int y2, int colour, LineKind kind) {
  switch (kind) {
    case LineKind::Line:
      fb.drawLine(x1, y1, x2, y2, colour);
      break;
    // The outline is four one-pixel-thick filled rectangles, one along each edge, so the corners
    // are drawn twice.
    case LineKind::Box:
      fb.fillRect(x1, y1, x2, y1, colour);
      fb.fillRect(x1, y2, x2, y2, colour);
      fb.fillRect(x1, y1, x1, y2, colour);
      fb.fillRect(x2, y1, x2, y2, colour);
      break;
    case LineKind::FilledBox:
      fb.fillRect(x1, y1, x2, y2, colour);
      break;
  }
}

SavedRect saveRect(const pc::Framebuffer& fb, int x1, int y1, int x2, int y2) {
  // The corners may come in any order: (10,5)-(3,2) becomes x 3..10 and y 2..5, which gives width
  // 8 and height 4.
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  SavedRect saved;
  saved.width = x2 - x1 + 1;
  saved.height = y2 - y1 + 1;
  // The width is widened to size_t before the multiply, so the product is not worked out in int.
  saved.pixels.resize(static_cast<std::size_t>(saved.width) * saved.height);
  fb.copyOut(x1, y1, saved.width, saved.height, saved.pixels);
  return saved;
}

void restoreRect(pc::Framebuffer& fb, int x, int y, SavedRect&& saved) {
  fb.copyIn(x, y, saved.width, saved.height, saved.pixels);
  // The saved rectangle is left empty, with width 0, height 0 and no pixels. This is how restoring
  // consumes it.
  saved = SavedRect{};
}

}  // namespace vant
