#pragma once
#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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
  HostProcess(Started, pid_t pid, int master) : pid_(pid), master_(master) {}
  ~HostProcess();
  HostProcess(const HostProcess&) = delete;
  HostProcess& operator=(const HostProcess&) = delete;

  // The terminal's file descriptor, readable when the program has written something.
  int terminalFd() const { return master_; }
  // Everything the program has written so far, without waiting.
  std::string readOutput();
  void writeInput(std::string_view bytes);
  // The exit status once the program has ended (128 + signal when killed).
  std::optional<int> exitStatus();
  // What the program and the processes it started are doing: whether one of them can run
  // (or is starting up) and whether one sits blocked reading the terminal.
  struct Activity {
    bool running = false;
    bool readingTerminal = false;
  };
  Activity activity() const;
  // SIGHUP, then SIGKILL after the grace period; reaps it.
  void hangUp(std::chrono::milliseconds grace = std::chrono::milliseconds(500));

 private:
  pid_t pid_;
  int master_;
  std::optional<int> status_;
};

}  // namespace vant::pc
