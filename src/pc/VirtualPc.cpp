#include "pc/VirtualPc.h"

#include <algorithm>

#include "pc/RunStopped.h"
#include "pc/terminal/VtermTextScreen.h"

namespace vant::pc {

VirtualPc::VirtualPc(std::unique_ptr<Backend> backend, Clock clock,
                     std::filesystem::path currentDir)
    : VirtualPc(std::move(backend), clock, dos::Dos::rootedAt(currentDir)) {}

VirtualPc::VirtualPc(std::unique_ptr<Backend> backend, Clock clock, dos::Dos dos)
    : backend_(std::move(backend)),
      clock_(clock),
      video_(std::make_unique<VtermTextScreen>()),
      dos_(std::move(dos)) {
  mouse_.setInstalled(backend_->hasMouse());
}

std::string VirtualPc::readKey() {
  mouseOnlyPolls_ = 0;
  checkStopSignals();
  pumpInput(PollKind::Key);
  presentIfChanged();
  std::string key = keyboard_.pop();
  if (key.empty()) {
    // A key poll that finds nothing is where a waiting program spends its time.
    if (clock_.isVirtual())
      clock_.advanceTicks(1);
    else
      idleAfterEmptyPoll();
  } else {
    emptyPolls_ = 0;
  }
  return key;
}

MouseReading VirtualPc::readMouse() {
  checkStopSignals();
  pumpInput(PollKind::Mouse);
  presentIfChanged();
  const MouseReading reading = mouse_.read();
  const bool same = reading == lastMouse_;
  lastMouse_ = reading;
  // A loop that only watches the mouse must not spin either, and lets virtual time pass.
  if (same) {
    if (!clock_.isVirtual())
      idleAfterEmptyPoll();
    else if (++mouseOnlyPolls_ >= 2)
      clock_.advanceTicks(1);
  } else {
    emptyPolls_ = 0;
  }
  return reading;
}

void VirtualPc::waitTicks(int n) {
  if (n <= 0) return;
  if (clock_.isVirtual()) {
    backend_->pump(*this, PollKind::Tick);
    presentIfChanged();
    clock_.advanceTicks(n);
    pacedTick_ = clock_.ticks();
    return;
  }
  for (int i = 0; i < n; ++i) {
    const std::uint8_t low = static_cast<std::uint8_t>(clock_.ticks());
    while (static_cast<std::uint8_t>(clock_.ticks()) == low) {
      checkStopSignals();
      backend_->pump(*this, PollKind::Tick);
      presentIfChanged();
      backend_->idle(*this, clock_.untilNextTick());
    }
  }
  pacedTick_ = clock_.ticks();
}

void VirtualPc::beep() {
  ++beeps_;
  backend_->beep();
}

void VirtualPc::checkStopSignals() {
  if (!stopSignals_) return;
  if (const auto signal = stopSignals_->pending())
    throw RunStopped{128 + *signal, "vant: stopped by a signal"};
}

void VirtualPc::presentIfChanged() {
  const bool pointerVisible = mouse_.pointerVisible();
  const bool pointerChanged = pointerVisible != pointerWasVisible_;
  pointerWasVisible_ = pointerVisible;
  if (video_.takeChanged()) {
    ++pictures_;
    backend_->present(*this);
  } else if (pointerChanged) {
    backend_->present(*this);
  }
}

VirtualPc::InputState VirtualPc::inputState() const {
  return {keyboard_.size(), keyboard_.ctrlHeld(), mouse_.raw(), mouse_.clickPending()};
}

void VirtualPc::pumpInput(PollKind kind) {
  const InputState before = inputState();
  backend_->pump(*this, kind);
  inputArrived_ = inputState() != before;
}

void VirtualPc::idleAfterEmptyPoll() {
  const bool drew = pictures_ != picturesAtLastPoll_;
  picturesAtLastPoll_ = pictures_;
  // The pump may have brought input for the other device than this poll reads (a key while
  // the program reads the mouse): the program's next poll takes it, so no sleep now.
  if (inputArrived_) {
    emptyPolls_ = 0;
    return;
  }
  // A program is waiting once its polls find nothing twice running and it draws nothing in
  // between; until then it is still at work on the last input (a single mouse read on its
  // way to drawing the next page must not hold the picture back). One that draws on every
  // pass is taken to wait after a few.
  ++emptyPolls_;
  if (emptyPolls_ < kPollsBeforeIdle || (drew && emptyPolls_ < kDrawingPollsBeforeIdle)) return;
  // A loop that waits for ticks itself (a blinking cursor, a running time) is paced by those
  // waits: a sleep to the next second here would slow it down.
  if (clock_.ticks() == pacedTick_) return;
  // Programs redraw their clock when the second changes; nothing else moves on its own.
  backend_->idle(*this, clock_.untilNextSecond());
}

}  // namespace vant::pc
