#pragma once
#include <memory>
#include <optional>

#include "pc/Backend.h"
#include "pc/backends/TimeLimit.h"
#include "pc/backends/headless/HeadlessBackend.h"

namespace vant::pc {

// A window with --script and --timeout, as a headless run has them: the script's lines reach
// the PC at the same moments as headless, beside whatever the user does in the window, and
// the run ends where a headless one would.
class DrivenWindow final : public Backend {
 public:
  DrivenWindow(std::unique_ptr<Backend> window, std::optional<HeadlessBackend> script,
               TimeLimit limit);

  bool hasMouse() const override { return window_->hasMouse(); }
  void pump(VirtualPc& pc, PollKind kind) override;
  void idle(VirtualPc& pc, std::chrono::nanoseconds maxWait) override;
  void idleUntilReadable(VirtualPc& pc, int fd, std::chrono::nanoseconds maxWait) override;
  void present(const VirtualPc& pc) override { window_->present(pc); }
  void beep() override;
  void programStarted(std::string_view name) override;
  void linuxProgramStarted(std::string_view name) override;

 private:
  // Short enough that a script's wait and the time limit end on time.
  std::chrono::nanoseconds slice(std::chrono::nanoseconds maxWait) const;

  std::unique_ptr<Backend> window_;
  std::optional<HeadlessBackend> script_;
  TimeLimit limit_;
  bool scriptCtrl_ = false;  // held by the script's `ctrl down`
};

}  // namespace vant::pc
