#include "pc/VirtualPc.h"

#include <algorithm>

#include "pc/terminal/VtermTextScreen.h"

namespace vant::pc {

VirtualPc::VirtualPc(std::unique_ptr<Backend> backend, Clock clock, std::filesystem::path currentDir)
    : backend_(std::move(backend)),
      clock_(clock),
      video_(std::make_unique<VtermTextScreen>()),
      currentDir_(std::move(currentDir)) {
  mouse_.setInstalled(backend_->hasMouse());
}

std::string VirtualPc::readKey() {
  backend_->pump(*this, PollKind::Key);
  presentIfChanged();
  std::string key = keyboard_.pop();
  if (key.empty()) {
    // A key poll that finds nothing is where a waiting program spends its time.
    if (clock_.isVirtual()) clock_.advanceTicks(1);
    else idleAfterEmptyPoll();
  }
  return key;
}

MouseReading VirtualPc::readMouse() {
  backend_->pump(*this, PollKind::Mouse);
  presentIfChanged();
  const MouseReading reading = mouse_.read();
  const bool same = reading.x == lastMouse_.x && reading.y == lastMouse_.y &&
                    reading.buttons == lastMouse_.buttons;
  lastMouse_ = reading;
  // A loop that only watches the mouse must not spin either.
  if (same && !clock_.isVirtual()) idleAfterEmptyPoll();
  return reading;
}

void VirtualPc::waitTicks(int n) {
  if (n <= 0) return;
  if (clock_.isVirtual()) {
    backend_->pump(*this, PollKind::Tick);
    presentIfChanged();
    clock_.advanceTicks(n);
    return;
  }
  for (int i = 0; i < n; ++i) {
    const std::uint8_t low = static_cast<std::uint8_t>(clock_.ticks());
    while (static_cast<std::uint8_t>(clock_.ticks()) == low) {
      backend_->pump(*this, PollKind::Tick);
      presentIfChanged();
      backend_->idle(*this, clock_.untilNextTick());
    }
  }
}

void VirtualPc::beep() {
  ++beeps_;
  backend_->beep();
}

void VirtualPc::presentIfChanged() {
  const bool pointerVisible = mouse_.pointerVisible();
  const bool pointerChanged = pointerVisible != pointerWasVisible_;
  pointerWasVisible_ = pointerVisible;
  if (video_.takeChanged() || pointerChanged) backend_->present(*this);
}

void VirtualPc::idleAfterEmptyPoll() {
  // Programs redraw their clock when the second changes; nothing else moves on its own.
  backend_->idle(*this, clock_.untilNextSecond());
}

}  // namespace vant::pc
