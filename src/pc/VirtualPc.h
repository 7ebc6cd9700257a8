#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "pc/Backend.h"
#include "pc/StopSignals.h"
#include "pc/dos/Dos.h"
#include "pc/input/KeyboardRing.h"
#include "pc/input/Mouse.h"
#include "pc/terminal/TerminalInput.h"
#include "pc/time/Clock.h"
#include "pc/video/Video.h"

namespace vant::pc {

// The small PC that the programs run on. Programs poll it; each poll lets the backend
// deliver input and present the picture, and an empty poll sleeps instead of spinning —
// never while input of any device is waiting, and only until the backend has news.
class VirtualPc {
 public:
  // Takes ownership of the backend. The DOS has one drive, C:, on currentDir.
  VirtualPc(std::unique_ptr<Backend> backend, Clock clock, std::filesystem::path currentDir);
  VirtualPc(std::unique_ptr<Backend> backend, Clock clock, dos::Dos dos);

  Video& video() { return video_; }
  const Video& video() const { return video_; }
  KeyboardRing& keyboard() { return keyboard_; }
  // Input for a Linux program in front, which the PC keyboard cannot carry.
  TerminalInput& terminalInput() { return terminalInput_; }
  Mouse& mouse() { return mouse_; }
  const Mouse& mouse() const { return mouse_; }
  Clock& clock() { return clock_; }
  const Clock& clock() const { return clock_; }
  Backend& backend() { return *backend_; }
  dos::Dos& dos() { return dos_; }
  const dos::Dos& dos() const { return dos_; }

  // The DOS current directory as a host folder; data files are opened here by bare name.
  const std::filesystem::path& currentDir() const { return dos_.currentFolder(); }
  // False and nothing changed when no drive holds the folder.
  bool setCurrentDir(const std::filesystem::path& dir) { return dos_.enterHostFolder(dir); }

  // The next key string, or "" when none is waiting.
  std::string readKey();
  MouseReading readMouse();
  // Waits until the tick counter has changed n times.
  void waitTicks(int n);
  void beep();
  int beepCount() const { return beeps_; }

  // Presents the picture if it changed since it was last shown.
  void presentIfChanged();

  // The command interpreter, so that a program can run a command line and wait for it, as
  // the programs of a DOS PC did through the interpreter.
  using CommandRunner = std::function<void(std::string_view line)>;
  void setCommandRunner(CommandRunner runner) { commandRunner_ = std::move(runner); }
  void runCommand(std::string_view line) {
    if (commandRunner_) commandRunner_(line);
  }

  // Takes ownership; from now on a stop signal ends the run at the next poll.
  void watchStopSignals(std::unique_ptr<StopSignals> signals) { stopSignals_ = std::move(signals); }
  // Throws RunStopped when a stop signal has come. Every poll calls it.
  void checkStopSignals();

 private:
  // What the backend has delivered, to tell whether a pump brought anything.
  struct InputState {
    int keys = 0;
    bool ctrl = false;
    MouseReading mouse;
    bool click = false;
    bool operator==(const InputState&) const = default;
  };
  InputState inputState() const;
  void pumpInput(PollKind kind);
  void idleAfterEmptyPoll();

  std::unique_ptr<Backend> backend_;
  Clock clock_;
  Video video_;
  KeyboardRing keyboard_;
  Mouse mouse_;
  TerminalInput terminalInput_;
  dos::Dos dos_;
  MouseReading lastMouse_;
  int beeps_ = 0;
  int mouseOnlyPolls_ = 0;
  bool inputArrived_ = false;  // the last pump delivered something
  // Empty polls since the program last got input, and the pictures it drew, to tell a
  // waiting program from one still at work.
  static constexpr int kPollsBeforeIdle = 2;
  static constexpr int kDrawingPollsBeforeIdle = 8;
  int emptyPolls_ = 0;
  std::uint64_t pictures_ = 0;
  std::uint64_t picturesAtLastPoll_ = 0;
  bool pointerWasVisible_ = false;
  // The tick at which the last tick wait ended.
  std::uint32_t pacedTick_ = UINT32_MAX;
  std::unique_ptr<StopSignals> stopSignals_;
  CommandRunner commandRunner_;
};

}  // namespace vant::pc
