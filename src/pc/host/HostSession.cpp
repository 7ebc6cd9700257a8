#include "pc/host/HostSession.h"

#include <array>
#include <chrono>
#include <optional>

#include "pc/host/TerminalUser.h"

namespace vant::pc {
namespace {
using namespace std::chrono;
// A program that has written nothing for this long, and is not running, may take typed-ahead
// keys. After a key it gets the same time to take it up: the kernel echoes a key at once,
// before the program has even read it.
constexpr auto kQuiet = milliseconds(100);
// While output streams, the picture is shown at most this often: a frame of a 60 Hz screen.
constexpr auto kFrame = milliseconds(16);
// One read of the terminal takes at most this much, so that keys and the window are served
// between reads however fast a program writes, and memory stays flat.
constexpr std::size_t kReadChunk = 16 * 1024;
// How soon input that the terminal could not take is offered again.
constexpr auto kInputRetry = milliseconds(20);
// What is left in the terminal when the program ends is read up to this much: a process it
// left behind may go on writing.
constexpr int kFinalReads = 16;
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
  pc.backend().linuxProgramStarted(std::filesystem::path(argv[0]).filename().string());
  // From now on the window hands keys, pastes and the mouse to the program as xterm would.
  TerminalAttachment attachment(pc.terminalInput());
  std::optional<TerminalUser> user;
  if (TerminalSide* terminal = screen.terminal()) user.emplace(*terminal, pc.backend());
  std::array<char, kReadChunk> buffer;
  const auto readChunk = [&] {
    const std::size_t n = process->readOutput(buffer);
    if (n > 0) screen.writeTerminalBytes({buffer.data(), n});
    return n;
  };
  auto lastOutput = steady_clock::now();
  auto lastInput = steady_clock::time_point{};
  auto lastPresent = steady_clock::time_point{};
  for (;;) {
    const std::size_t got = readChunk();
    const auto now = steady_clock::now();
    if (got > 0) lastOutput = now;
    if (const std::string replies = screen.takeTerminalReplies(); !replies.empty())
      process->writeInput(replies);
    if (const auto status = process->exitStatus()) {
      for (int i = 0; i < kFinalReads && readChunk() == kReadChunk; ++i) {
      }
      pc.presentIfChanged();
      return *status;
    }
    PollKind kind = PollKind::Tick;
    if (got == 0 && now - lastInput >= kQuiet) {
      // A program that can run (or is still starting) is busy, however quiet it is.
      const HostProcess::Activity activity = process->activity();
      if (!activity.running && activity.readingTerminal)
        kind = PollKind::TerminalRead;
      else if (!activity.running && now - lastOutput >= kQuiet)
        kind = PollKind::TerminalQuiet;
    }
    // Throws RunStopped when vant must end; the process is then hung up as it unwinds.
    pc.checkStopSignals();
    pc.backend().pump(pc, kind);
    bool typed = false;
    while (!pc.keyboard().empty()) {
      // A program that takes no input fills its terminal: further keys are lost with a beep.
      if (TerminalSide* terminal = screen.terminal()) terminal->showLive();
      if (!process->writeInput(screen.keyBytes(pc.keyboard().pop()))) pc.beep();
      lastInput = steady_clock::now();
      typed = true;
    }
    while (!pc.terminalInput().empty()) {
      const TerminalEvent event = pc.terminalInput().pop();
      if (!user) continue;
      if (const std::string bytes = user->handle(event); !bytes.empty()) {
        if (!process->writeInput(bytes)) pc.beep();
        lastInput = steady_clock::now();
        typed = true;
      }
    }
    // A full chunk means more is waiting: the picture can wait for the frame.
    const bool streaming = got == kReadChunk;
    if (!streaming || now - lastPresent >= kFrame) {
      pc.presentIfChanged();
      lastPresent = now;
    }
    // Output, its end and the user's input all wake the wait; a backend cuts it shorter
    // where it must notice time passing (a script's quiet rule). Input the terminal could not
    // take yet is tried again soon.
    const bool inputLeft = process->flushInput();
    if (got == 0 && !typed)
      pc.backend().idleUntilReadable(pc, process->terminalFd(),
                                     inputLeft ? kInputRetry : nanoseconds(seconds(1)));
  }
}

}  // namespace vant::pc
