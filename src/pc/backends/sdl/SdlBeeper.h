#pragma once
#include <SDL.h>

namespace vant::pc {

// The PC speaker's beep on the audio device, opened at the first beep. Without an audio
// device the beep is silent.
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
