#include "pc/backends/sdl/SdlBeeper.h"

#include <fcntl.h>
#include <unistd.h>

#include <vector>

namespace vant::pc {
namespace {
// The PC speaker's usual beep: about 800 Hz for a quarter of a second.
constexpr int kFrequencyHz = 800;
constexpr int kLengthMs = 250;
constexpr Sint16 kVolume = 3000;

// Standard error sent to /dev/null while it lives. The audio libraries SDL tries in turn
// report every missing sound server and card there; no device only means a silent beep.
class QuietStderr {
 public:
  QuietStderr() : saved_(dup(STDERR_FILENO)) {
    const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (saved_ >= 0 && null >= 0) dup2(null, STDERR_FILENO);
    if (null >= 0) close(null);
  }
  ~QuietStderr() {
    if (saved_ < 0) return;
    dup2(saved_, STDERR_FILENO);
    close(saved_);
  }
  QuietStderr(const QuietStderr&) = delete;
  QuietStderr& operator=(const QuietStderr&) = delete;

 private:
  int saved_;
};

}  // namespace

SdlBeeper::~SdlBeeper() {
  if (!tried_) return;
  const QuietStderr quiet;
  if (device_ != 0) SDL_CloseAudioDevice(device_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlBeeper::beep() {
  if (!tried_) {
    tried_ = true;
    const QuietStderr quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
      SDL_AudioSpec want{}, have{};
      want.freq = 22050;
      want.format = AUDIO_S16SYS;
      want.channels = 1;
      want.samples = 1024;
      device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
      sampleRate_ = have.freq;
      if (device_ != 0) SDL_PauseAudioDevice(device_, 0);
    }
  }
  if (device_ == 0) return;
  // A square wave, as the speaker made.
  const int count = sampleRate_ * kLengthMs / 1000;
  const int halfPeriod = sampleRate_ / (2 * kFrequencyHz);
  std::vector<Sint16> samples(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) samples[i] = ((i / halfPeriod) % 2 == 0) ? kVolume : -kVolume;
  SDL_ClearQueuedAudio(device_);
  SDL_QueueAudio(device_, samples.data(), static_cast<Uint32>(samples.size() * sizeof(Sint16)));
}

}  // namespace vant::pc
