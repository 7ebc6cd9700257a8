/*
 * Models a mouse driver that changes state only while present_ is set, which reset copies from
 * installed_. show and hide move a visibility counter, and the pointer shows at 0. read hands out
 * the position and buttons and clears a one-shot click once it has been delivered.
 */
#include "pc/input/Mouse.h"

#include <algorithm>

namespace vant::pc {

bool Mouse::reset() {
  present_ = installed_;
  visibility_ = -1;
  xMin_ = 0, yMin_ = 0, xMax_ = 639, yMax_ = 479;
  x_ = 320, y_ = 240;
  return present_;
}

void Mouse::show() {
  // The driver never counts above 0: extra shows do not need extra hides.
  if (present_ && visibility_ < 0) ++visibility_;
}

void Mouse::hide() {
  if (present_) --visibility_;
}

MouseReading Mouse::read() {
  if (!present_) return {};
  MouseReading reading{x_, y_, buttons_};
  buttonsUnread_ = false;
  if (clickPending_) {
    clickPending_ = false;
    buttons_ = 0;
  }
  return reading;
}

void Mouse::moveTo(int x, int y) {
  if (present_) reportPosition(x, y);
}

void Mouse::setLimits(int xMin, int yMin, int xMax, int yMax) {
  if (!present_) return;
  // Limits given in either order are sorted, and the pointer is then clamped into the new box.
  xMin_ = std::min(xMin, xMax), xMax_ = std::max(xMin, xMax);
  yMin_ = std::min(yMin, yMax), yMax_ = std::max(yMin, yMax);
  reportPosition(x_, y_);
}

void Mouse::reportPosition(int x, int y) {
  x_ = std::clamp(x, xMin_, xMax_);
  y_ = std::clamp(y, yMin_, yMax_);
}

void Mouse::reportClick(int buttons) {
  buttons_ = buttons & 7;
  clickPending_ = true;
}

}  // namespace vant::pc
