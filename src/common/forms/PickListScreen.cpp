/*
 * Draws the pick list window in pixels from its text-cell place: a frame for the entries with the
 * caption above, and a frame for the four buttons below it. It keeps the pixels under both frames
 * so that restore can put them back. showEntries remembers the top and cursor it last drew, so a
 * move of the highlight within the same rows redraws two rows only.
 */
#include "common/forms/PickListScreen.h"

#include <algorithm>

#include "common/screen/DRAWVGA.h"
#include "common/screen/TextDraw.h"

namespace vant {
namespace {

constexpr int kEntryInk = 7, kEntryPaper = 0, kHighlight = 4;

// All four buttons share one 25-pixel-high strip below the entries, side by side from x0 - 5 to x0
// + 87; down and enter are copies of up with new x, caption and colours.
std::array<Button, 4> pickButtons(int x0, int y0) {
  Button up;
  up.x1 = x0 - 5, up.y1 = y0 + 10, up.x2 = x0 + 12, up.y2 = y0 + 35;
  up.light = 15, up.dark = 8, up.fill = 7, up.outline = 7;
  up.caption = "\x18";
  up.captionX = x0, up.captionY = y0 + 16, up.captionColour = 0;
  up.font = Button::Font::Cells;

  Button down = up;
  down.x1 = x0 + 13, down.x2 = x0 + 30;
  down.caption = "\x19";
  down.captionX = x0 + 18;

  Button enter = up;
  enter.x1 = x0 + 31, enter.x2 = x0 + 56;
  enter.light = 10, enter.fill = 2, enter.outline = 2;
  enter.caption = "\x1b\xd9";
  enter.captionX = x0 + 36;

  Button esc;
  esc.x1 = x0 + 57, esc.y1 = y0 + 10, esc.x2 = x0 + 87, esc.y2 = y0 + 35;
  esc.light = 12, esc.dark = 8, esc.fill = 4, esc.outline = 4;
  esc.caption = "Esc";
  esc.captionX = x0 + 62, esc.captionY = y0 + 18, esc.captionColour = 0;
  esc.font = Button::Font::Pen8x8;
  esc.step = 7;
  return {up, down, enter, esc};
}

}  // namespace

PickListScreen::PickListScreen(pc::Framebuffer& fb, const PickListPlace& place,
                               std::string_view caption)
    : fb_(fb),
      place_(place),
      saveX_(place.leftColumn * 8 - 15),
      saveY_(place.topRow * 16 - 50),
      buttons_(pickButtons(place.leftColumn * 8, place.bottom() * 16)),
      blanks_(static_cast<std::size_t>(std::max(place.width, 0)), ' ') {
  // Example: topRow 5, leftColumn 10, visible 20, width 30 gives x0 80 and y0 400, a saved
  // rectangle from (65, 30) to (345, 455), an entry frame reaching (335, 398), and a button frame
  // from (65, 400) to (178, 445).
  const int x1 = saveX_, y1 = saveY_;
  const int x0 = place.leftColumn * 8, y0 = place.bottom() * 16;
  // Wide enough for both windows' shadows.
  saved_ = saveRect(fb_, x1, y1, (place.leftColumn + place.width) * 8 + 25, y0 + 55);
  DRAWVGA(fb_, x1, y1, (place.leftColumn + place.width) * 8 + 15, y0 - 2, 7, 8, 0, 4, 0);
  DRAWVGA(fb_, x1, y0, x0 + 98, y0 + 45, 7, 8, 0, 1, 0);
  PRINTXY(fb_, caption, x0, place.topRow * 16 - 37, 9, 0);
}

void PickListScreen::showRow(std::string_view entry, int row, int background) {
  // The entry is cut to width and the rest of the row is blanked, so a shorter entry covers a
  // longer one drawn there before; text starts one column right of leftColumn.
  const std::string_view shown = entry.substr(0, blanks_.size());
  const int column = place_.leftColumn + 1;
  PRINTRC(fb_, shown, row, column, kEntryInk, background);
  PRINTRC(fb_, std::string_view(blanks_).substr(shown.size()), row,
          column + static_cast<int>(shown.size()), kEntryInk, background);
}

void PickListScreen::showEntries(const PickEntries& entries, const PickScroll& scroll) {
  const int top = scroll.top(), cursor = scroll.cursor();
  const auto show = [&](int k, int background) {
    showRow(entries.entry(top + k - 1), place_.topRow + k - 1, background);
  };
  // shownTop_ starts at 0 and top is at least 1, so the first call draws every row.
  if (top == shownTop_) {
    // The same entries in the same rows: only the highlight moves.
    if (cursor != shownCursor_) {
      show(shownCursor_, kEntryPaper);
      show(cursor, kHighlight);
    }
  } else {
    // Rows past the filled entries show blank, since entry() gives empty text for them.
    for (int k = 1; k <= scroll.visible(); ++k) show(k, k == cursor ? kHighlight : kEntryPaper);
  }
  shownTop_ = top;
  shownCursor_ = cursor;
}

void PickListScreen::showButtonsRaised() {
  for (const Button& b : buttons_) b.drawRaised(fb_);
}

void PickListScreen::showPressed(ButtonId id) {
  buttons_[id].drawPressed(fb_);
}

void PickListScreen::restore() {
  if (saved_.pixels.empty()) return;
  restoreRect(fb_, saveX_, saveY_, std::move(saved_));
}

}  // namespace vant
