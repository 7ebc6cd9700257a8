#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "pc/Backend.h"
#include "pc/input/KeyboardRing.h"
#include "pc/input/Mouse.h"
#include "pc/time/Clock.h"
#include "pc/video/Video.h"

namespace vant::pc {

// The small PC that the programs run on. Programs poll it; each poll lets the backend
// deliver input and present the picture, and an empty poll sleeps instead of spinning.
class VirtualPc {
 public:
  // Takes ownership of the backend.
  VirtualPc(std::unique_ptr<Backend> backend, Clock clock, std::filesystem::path currentDir);

  Video& video() { return video_; }
  const Video& video() const { return video_; }
  KeyboardRing& keyboard() { return keyboard_; }
  Mouse& mouse() { return mouse_; }
  const Mouse& mouse() const { return mouse_; }
  Clock& clock() { return clock_; }
  const Clock& clock() const { return clock_; }
  Backend& backend() { return *backend_; }

  // The DOS current directory as a host folder; data files are opened here by bare name.
  const std::filesystem::path& currentDir() const { return currentDir_; }
  void setCurrentDir(std::filesystem::path dir) { currentDir_ = std::move(dir); }

  // The next key string, or "" when none is waiting.
  std::string readKey();
  MouseReading readMouse();
  // Waits until the tick counter has changed n times.
  void waitTicks(int n);
  void beep();
  int beepCount() const { return beeps_; }

  // Presents the picture if it changed since it was last shown.
  void presentIfChanged();

 private:
  void idleAfterEmptyPoll();

  std::unique_ptr<Backend> backend_;
  Clock clock_;
  Video video_;
  KeyboardRing keyboard_;
  Mouse mouse_;
  std::filesystem::path currentDir_;
  MouseReading lastMouse_;
  int beeps_ = 0;
  bool pointerWasVisible_ = false;
};

}  // namespace vant::pc
