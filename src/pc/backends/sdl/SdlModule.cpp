// The entry point of the window module (vant-sdl.so), which vant loads only when it opens a
// window: a headless run never maps SDL and the dozens of libraries behind it.
#include <string>

#include "pc/backends/sdl/SdlBackend.h"

extern "C" __attribute__((visibility("default"))) vant::pc::Backend* vantOpenSdlBackend(
    std::string* error) {
  // Ownership passes to the caller, which wraps it again at once.
  return vant::pc::SdlBackend::open(*error).release();
}
