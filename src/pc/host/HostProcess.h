#pragma once
#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "pc/host/ProcessTree.h"

namespace vant::pc {

// Files in place of the terminal for a program's standard input and output.
struct HostRedirect {
  std::filesystem::path input;
  std::filesystem::path output;
  bool append = false;
};

// A Linux program on a pseudo-terminal of 80 x 25. The process is vant's child: it is
// hung up, then killed after a short grace period, and reaped when this object goes, so
// none outlives vant and none is left a zombie.
class HostProcess {
 public:
  using Redirect = HostRedirect;
  // Starts argv[0] (searched on PATH) in dir with the host environment plus TERM and env
  // ("NAME=value" entries). nullptr and an error text when it cannot start.
  static std::unique_ptr<HostProcess> start(const std::vector<std::string>& argv,
                                            const std::filesystem::path& dir, std::string& error,
                                            const Redirect& redirect = {},
                                            const std::vector<std::string>& env = {});
  // Use start(); the key keeps construction there.
  struct Started {
    explicit Started() = default;
  };
  HostProcess(Started, pid_t pid, int master, dev_t terminal)
      : pid_(pid), master_(master), terminal_(terminal) {}
  ~HostProcess();
  HostProcess(const HostProcess&) = delete;
  HostProcess& operator=(const HostProcess&) = delete;

  // The terminal's file descriptor, readable when the program has written something.
  int terminalFd() const { return master_; }
  // What the program has written, without waiting: at most into.size() bytes, so that a
  // program that never stops writing cannot make one read grow without bound. The count.
  std::size_t readOutput(std::span<char> into);
  // Queues bytes for the program's terminal and writes what the terminal takes now, never
  // waiting: a program that reads nothing must not hold vant up. Past kMaxPendingInput bytes
  // not yet taken, more input is dropped (false), as a full keyboard buffer drops keys.
  bool writeInput(std::string_view bytes);
  // Writes what is still queued, as far as the terminal takes it; true while some is left.
  bool flushInput();
  static constexpr std::size_t kMaxPendingInput = 64 * 1024;
  // The exit status once the program has ended (128 + signal when killed).
  std::optional<int> exitStatus();
  // What the program and the processes it started are doing.
  using Activity = ProcessActivity;
  Activity activity() const { return probeProcessTree(pid_, terminal_); }
  // SIGHUP, then SIGKILL after the grace period; reaps it.
  void hangUp(std::chrono::milliseconds grace = std::chrono::milliseconds(500));

 private:
  pid_t pid_;
  int master_;
  dev_t terminal_;  // the device number of the program's side of the terminal
  std::string pendingInput_;
  std::optional<int> status_;
};

}  // namespace vant::pc
