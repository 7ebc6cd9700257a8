#include "pc/host/HostSession.h"

#include <chrono>

namespace vant::pc {
namespace {
using namespace std::chrono;
// A program that has written nothing for this long, and is not running, is taken to wait
// for input. After a key it gets the same time to take it up: the kernel echoes a key at
// once, before the program has even read it.
constexpr auto kQuietIsWaiting = milliseconds(100);
}  // namespace

int runHostProgram(VirtualPc& pc, const std::vector<std::string>& argv,
                   const HostProcess::Redirect& redirect, const std::vector<std::string>& env) {
  std::string error;
  auto process = HostProcess::start(argv, pc.currentDir(), error, redirect, env);
  TextScreen& screen = pc.video().textScreen();
  if (!process) {
    pc.video().print(argv.empty() ? std::string() : argv[0] + ": " + error, true);
    pc.presentIfChanged();
    return -1;
  }
  pc.backend().programStarted(std::filesystem::path(argv[0]).filename().string());
  auto lastOutput = steady_clock::now();
  auto lastInput = steady_clock::time_point{};
  for (;;) {
    bool busy = false;
    if (const std::string out = process->readOutput(); !out.empty()) {
      screen.writeTerminalBytes(out);
      lastOutput = steady_clock::now();
      busy = true;
    }
    if (const std::string replies = screen.takeTerminalReplies(); !replies.empty())
      process->writeInput(replies);
    if (const auto status = process->exitStatus()) {
      screen.writeTerminalBytes(process->readOutput());
      pc.presentIfChanged();
      return *status;
    }
    const auto now = steady_clock::now();
    bool waiting = false;
    if (now - lastInput >= kQuietIsWaiting) {
      // A program that can run (or is still starting) is busy, however quiet it is.
      const HostProcess::Activity activity = process->activity();
      waiting =
          !activity.running && (activity.readingTerminal || now - lastOutput >= kQuietIsWaiting);
    }
    // Throws RunStopped when vant must end; the process is then hung up as it unwinds.
    pc.checkStopSignals();
    pc.backend().pump(pc, waiting ? PollKind::Key : PollKind::Tick);
    while (!pc.keyboard().empty()) {
      process->writeInput(screen.keyBytes(pc.keyboard().pop()));
      lastInput = steady_clock::now();
      busy = true;
    }
    pc.presentIfChanged();
    // Output, its end and the user's input all wake the wait; a backend cuts it shorter
    // where it must notice time passing (a script's quiet rule).
    if (!busy) pc.backend().idleUntilReadable(pc, process->terminalFd(), seconds(1));
  }
}

}  // namespace vant::pc
