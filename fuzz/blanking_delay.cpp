// TIME.DAT, the blanking delay.
#include <cstddef>
#include <cstdint>

#include "FuzzFolder.h"
#include "common/files/TimeFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  namespace files = vant::files;
  const auto& dir = vant::fuzz::folder().path();
  // Truncated each time, so every input replaces the file whole.
  vant::fuzz::folder().put("TIME.DAT", vant::fuzz::bytesOf(data, size));
  // Any bytes must be read without a crash or abort, and the delay itself goes unchecked.
  files::readBlankingDelay(dir);
  return 0;
}
