#pragma once

namespace vant::pc {

struct MouseReading {
  int x = 0;
  int y = 0;
  int buttons = 0;  // 1 left, 2 right, 4 middle
  bool operator==(const MouseReading&) const = default;
};

// The mouse driver model. The backend reports the pointer and buttons; programs see them
// only after a reset found a driver. The pointer shows while the visibility counter is 0.
class Mouse {
 public:
  // Whether the machine has a mouse at all (the backend decides).
  void setInstalled(bool installed) { installed_ = installed; }

  // Driver reset: pointer hidden, centred, limits the whole screen. True if a driver answered.
  bool reset();
  bool present() const { return present_; }
  void show();
  void hide();
  bool pointerVisible() const { return present_ && visibility_ == 0; }

  MouseReading read();
  void moveTo(int x, int y);
  void setLimits(int xMin, int yMin, int xMax, int yMax);

  // Backend side: what the hardware reports. The position is kept within the limits.
  void reportPosition(int x, int y);
  void reportButtons(int buttons) {
    buttonsUnread_ = buttonsUnread_ || (buttons & 7) != buttons_;
    buttons_ = buttons & 7;
  }
  // The buttons are down for exactly the next read, then up.
  void reportClick(int buttons);
  bool clickPending() const { return clickPending_; }
  // The buttons changed and no read has reported them yet.
  bool buttonsUnread() const { return buttonsUnread_; }
  // Position as the pointer is drawn, whether or not a program reads it.
  MouseReading raw() const { return {x_, y_, buttons_}; }

 private:
  bool installed_ = false;
  bool present_ = false;
  int visibility_ = -1;
  int x_ = 320, y_ = 240, buttons_ = 0;
  bool clickPending_ = false;
  bool buttonsUnread_ = false;
  int xMin_ = 0, yMin_ = 0, xMax_ = 639, yMax_ = 479;
};

}  // namespace vant::pc
