#pragma once
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "pc/Backend.h"
#include "pc/backends/TimeLimit.h"
#include "pc/backends/headless/Script.h"
#include "pc/time/Clock.h"

namespace vant::pc {

// Runs the machine without a window, fed by a script. Lines are handed over as the
// program asks for input: a key when the program polls the keyboard and the ring is
// empty; snaps and expectations at the next such poll; pointer lines also at mouse reads.
// When the script has run out, the next input wait ends the run.
class HeadlessBackend final : public Backend {
 public:
  struct Options {
    std::filesystem::path installDir;  // where expect-file looks
    std::optional<double> timeoutSeconds;
  };
  HeadlessBackend(std::vector<ScriptLine> script, Options options);

  bool hasMouse() const override { return true; }
  void pump(VirtualPc& pc, PollKind kind) override;
  void idle(VirtualPc& pc, std::chrono::nanoseconds maxWait) override;
  void idleUntilReadable(VirtualPc& pc, int fd, std::chrono::nanoseconds maxWait) override;
  void present(const VirtualPc&) override {}
  void beep() override { ++beeps_; }
  void programStarted(std::string_view name) override { program_ = name; }

 private:
  // Carries out the line at the cursor if this poll may; false when it must wait.
  bool step(VirtualPc& pc, PollKind kind, bool releaseWait);
  bool waiting(const VirtualPc& pc);
  [[noreturn]] void fail(const ScriptLine& line, const std::string& why) const;

  std::vector<ScriptLine> script_;
  Options options_;
  std::size_t next_ = 0;
  std::size_t typed_ = 0;  // characters of a `type` line already handed over
  int mouseOnlyPolls_ = 0;
  int beeps_ = 0;
  int beepsExpected_ = 0;  // beeps when the last expect-beeps line ran
  std::string program_;    // the program in front, for the run's last words
  // End of a `wait`: ticks of virtual time, or host time for the real clock.
  std::optional<std::int64_t> waitUntilNs_;
  TimeLimit limit_;
};

}  // namespace vant::pc
