#include "pc/backends/DrivenWindow.h"

#include <algorithm>

#include "pc/VirtualPc.h"

namespace vant::pc {

DrivenWindow::DrivenWindow(std::unique_ptr<Backend> window, std::optional<HeadlessBackend> script,
                           TimeLimit limit)
    : window_(std::move(window)), script_(std::move(script)), limit_(limit) {}

void DrivenWindow::pump(VirtualPc& pc, PollKind kind) {
  limit_.check();
  // The user's input first: the script then sees the keyboard as the program will.
  window_->pump(pc, kind);
  if (!script_) return;
  // The window sets Ctrl from the real keyboard at every poll; a script's Ctrl stays held
  // until its own `ctrl up`, whatever the user's keyboard says.
  const bool before = pc.keyboard().ctrlHeld() || scriptCtrl_;
  pc.keyboard().setCtrlHeld(before);
  script_->pump(pc, kind);
  if (pc.keyboard().ctrlHeld() != before) scriptCtrl_ = pc.keyboard().ctrlHeld();
}

void DrivenWindow::idle(VirtualPc& pc, std::chrono::nanoseconds maxWait) {
  limit_.check();
  window_->idle(pc, slice(maxWait));
}

void DrivenWindow::idleUntilReadable(VirtualPc& pc, int fd, std::chrono::nanoseconds maxWait) {
  limit_.check();
  window_->idleUntilReadable(pc, fd, slice(maxWait));
}

void DrivenWindow::beep() {
  window_->beep();
  // expect-beeps counts them.
  if (script_) script_->beep();
}

void DrivenWindow::programStarted(std::string_view name) {
  window_->programStarted(name);
  if (script_) script_->programStarted(name);
}

void DrivenWindow::linuxProgramStarted(std::string_view name) {
  window_->linuxProgramStarted(name);
  if (script_) script_->linuxProgramStarted(name);
}

std::chrono::nanoseconds DrivenWindow::slice(std::chrono::nanoseconds maxWait) const {
  return std::min<std::chrono::nanoseconds>(maxWait, std::chrono::milliseconds{20});
}

}  // namespace vant::pc
