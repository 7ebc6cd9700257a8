/*
 * Shows a search box over the right panel and returns the line the user picks, or nullopt on Esc.
 * It first saves the screen under it, and restores it whichever way the box closes. shown_ points
 * at the filter's list of indexes into filter_.lines() for the current query. drawResults reads
 * shown_, first_ and chosen_, so run changes those before it redraws. The pointer is hidden around
 * every drawing step and shown again afterwards.
 */
#include "shell/FindBox.h"

#include "common/machine/Keys.h"
#include "common/machine/MouseOps.h"
#include "common/screen/DRAWVGA.h"
#include "common/screen/ScreenOps.h"
#include "common/screen/TextDraw.h"

namespace vant::shell {
namespace {

// A printable key typed once the query already has this many characters beeps instead of being
// added.
constexpr int kQueryLength = 28;
constexpr int kTitleWidth = 28;
// The panel's list rows: row r (1 to 20) is bar r + 7, its texts at y = 16r + 100.
constexpr int kQueryRow = 1;

// For example, row 2, the first result row, has its text at y = 132, and row 20 has it at y = 420.
int textY(int row) {
  return 16 * row + 100;
}

}  // namespace

std::optional<FoundLine> FindBox::run() {
  pc::Framebuffer& fb = pc_.video().framebuffer();
  pointer_.hide(pc_);
  SavedRect under = saveRect(fb, 300, 56, 608, 448);
  DRAWVGA(fb, 300, 56, 602, 99, 7, 8, 0, 9, 1);
  int x = 312, y = 70;
  TEXTTALL(fb, "Find Application", x, y, 9, 0, 15);
  DRAWVGA(fb, 300, 100, 602, 442, 7, 8, 0, 9, 1);
  // This is fetched again after every query change, because the filter's result for the old query
  // no longer applies.
  shown_ = &filter_.filter(query_);
  drawQuery();
  drawResults();
  pointer_.show(pc_);
  std::optional<FoundLine> result;
  for (bool open = true; open;) {
    std::string key = readKey(pc_);
    if (pointer_.present()) {
      int mx = 0, my = 0, buttons = 0;
      MOUSESTATE(pc_, mx, my, buttons);
      // A left click on a listed result counts as Enter on that result; any other click leaves the
      // key unchanged.
      if (buttons == 1) {
        if (const int hit = resultAt(mx, my); hit >= 0) {
          chosen_ = hit;
          key = key::kEnterKey;
        }
      }
    }
    clock_.poll(pc_);
    // With no key and no click, the loop skips the redraw, so the pointer is not hidden and shown
    // on every pass.
    if (key.empty()) continue;
    pointer_.hide(pc_);
    const int count = static_cast<int>(shown_->size());
    const unsigned char scan = key::scanOf(key);
    if (key == key::kEscKey) {
      open = false;
    } else if (key == key::kEnterKey) {
      if (count > 0) {
        result = filter_.lines()[static_cast<std::size_t>((*shown_)[chosen_])];
        open = false;
      } else {
        // Enter with no matching results only beeps, and the box stays open.
        beep(pc_);
      }
    } else if (scan == key::kUp || scan == key::kDown || scan == key::kPgUp || scan == key::kPgDn) {
      const int step = scan == key::kUp     ? -1
                       : scan == key::kDown ? 1
                       : scan == key::kPgUp ? -kRows
                                            : kRows;
      // For example, with 5 results and chosen 3, PgDn adds 19 and is clamped to 4; with no
      // results the upper bound is 0.
      chosen_ = std::clamp(chosen_ + step, 0, std::max(count - 1, 0));
      drawResults();
    } else if (key == key::kBackspaceKey || key.size() == 1) {
      const auto code = static_cast<unsigned char>(key[0]);
      // Backspace on an empty query, a control key, or a key typed into a full query ends in the
      // beep, yet the list is still filtered again and moved back to its top.
      if (key == key::kBackspaceKey && !query_.empty()) {
        query_.pop_back();
      } else if (code >= 32 && code < 127 && query_.size() < kQueryLength) {
        query_ += key;
      } else {
        beep(pc_);
      }
      shown_ = &filter_.filter(query_);
      first_ = chosen_ = 0;
      drawQuery();
      drawResults();
    }
    pointer_.show(pc_);
  }
  pointer_.hide(pc_);
  restoreRect(fb, 300, 56, std::move(under));
  pointer_.show(pc_);
  return result;
}

void FindBox::drawQuery() {
  pc::Framebuffer& fb = pc_.video().framebuffer();
  DRAWBOXR(fb, kQueryRow + 7, 1, 15, 8, 7);
  int x = 318, y = textY(kQueryRow);
  TEXT8X8(fb, "/>", x, y, 8, 0, 4);
  std::string shown = query_ + "_";
  x = 340, y = textY(kQueryRow);
  TEXT8X8(fb, shown, x, y, 8, 0, 0);
}

void FindBox::drawRow(int row, const FoundLine& line, bool chosen) {
  pc::Framebuffer& fb = pc_.video().framebuffer();
  // Sunken and white for the chosen line, as the panel shows a line being started.
  DRAWBOXR(fb, row + 7, 0, chosen ? 8 : 15, chosen ? 15 : 8, 7);
  const std::string place = std::to_string(line.page) + "." + std::to_string(line.line);
  int x = 318, y = textY(row);
  TEXT8X8(fb, place, x, y, 8, 0, chosen ? 15 : 4);
  x = 366, y = textY(row);
  TEXT8X8(fb, std::string_view(line.title).substr(0, kTitleWidth), x, y, 8, 0, chosen ? 15 : 0);
}

void FindBox::drawResults() {
  const int count = static_cast<int>(shown_->size());
  if (chosen_ < first_) first_ = chosen_;
  // Scrolls only as far as needed to keep chosen_ on screen: with chosen 25 and first 0, first
  // becomes 7, so results 7 to 25 are shown.
  if (chosen_ >= first_ + kRows) first_ = chosen_ - kRows + 1;
  for (int r = 0; r < kRows; ++r) {
    const int row = kQueryRow + 1 + r;
    const int k = first_ + r;
    if (k < count) {
      drawRow(row, filter_.lines()[static_cast<std::size_t>((*shown_)[k])], k == chosen_);
    } else {
      // Rows past the last result are cleared to an empty bar.
      DRAWBOXR(pc_.video().framebuffer(), row + 7, 1, 15, 8, 7);
    }
  }
}

int FindBox::resultAt(int x, int y) const {
  // A row is hit only when y lies strictly inside its band, so row 2 takes y 131 to 139; clicks in
  // the gaps between rows, or beyond the last result, give -1.
  if (x <= 295 || x >= 595) return -1;
  for (int r = 0; r < kRows; ++r) {
    const int row = kQueryRow + 1 + r;
    // The panel's own row test.
    if (y > 98 + 16 * row && y < 108 + 16 * row) {
      const int k = first_ + r;
      return k < static_cast<int>(shown_->size()) ? k : -1;
    }
  }
  return -1;
}

}  // namespace vant::shell
