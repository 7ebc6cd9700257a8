#pragma once

namespace vant {

// Which entries a pick list window shows and which one is highlighted: the window's first
// entry (top) and the highlighted row (cursor), both from 1. The window never runs past the
// last entry, and the highlighted entry is top + cursor - 1.
class PickScroll {
 public:
  // visible: rows of the window, at most count.
  PickScroll(int count, int visible) : count_(count), visible_(visible) {}

  int top() const { return top_; }
  int cursor() const { return cursor_; }
  int visible() const { return visible_; }
  int chosen() const { return top_ + cursor_ - 1; }

  // Each returns false when nothing moved (the first or last entry is highlighted already).
  bool moveDown();
  bool moveUp();
  // Highlights the entry, scrolling only when it is out of sight; false when it is
  // highlighted already or there is no such entry.
  bool highlight(int entry);

 private:
  int count_;
  int visible_;
  int top_ = 1;
  int cursor_ = 1;
};

}  // namespace vant
