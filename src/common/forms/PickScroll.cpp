/*
 * Moves the highlight one row within the window and scrolls by one entry at its edges; highlight
 * puts an out-of-sight entry at the top unless that would run the window past the end.
 */
#include "common/forms/PickScroll.h"

#include <algorithm>

namespace vant {

bool PickScroll::moveDown() {
  if (cursor_ < visible_) {
    ++cursor_;
    return true;
  }
  if (top_ + visible_ - 1 >= count_) return false;
  ++top_;
  return true;
}

bool PickScroll::moveUp() {
  if (cursor_ > 1) {
    --cursor_;
    return true;
  }
  if (top_ <= 1) return false;
  --top_;
  return true;
}

bool PickScroll::highlight(int entry) {
  if (entry < 1 || entry > count_ || entry == chosen()) return false;
  if (entry < top_ || entry >= top_ + visible_) {
    // Entry 95 of 100 in 20 rows gives top min(95, 81) = 81 and cursor 15.
    top_ = std::max(1, std::min(entry, count_ - visible_ + 1));
  }
  cursor_ = entry - top_ + 1;
  return true;
}

}  // namespace vant
