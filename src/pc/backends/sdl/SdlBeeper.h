#pragma once
#include <SDL.h>

namespace vant::pc {

// The PC speaker's beep on the audio device, opened at the first beep: a run that never
// beeps never starts the audio libraries. Without an audio device the beep is silent, and
// the libraries' complaints about it stay off standard error.
class SdlBeeper {
 public:
  SdlBeeper() = default;
  ~SdlBeeper();
  SdlBeeper(const SdlBeeper&) = delete;
  SdlBeeper& operator=(const SdlBeeper&) = delete;

  void beep();

 private:
  bool tried_ = false;
  SDL_AudioDeviceID device_ = 0;
  int sampleRate_ = 0;
};

}  // namespace vant::pc
