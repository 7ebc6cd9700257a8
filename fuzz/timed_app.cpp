// TIME_EXE.DAT, the timed application.
#include <cstddef>
#include <cstdint>

#include "FuzzFolder.h"
#include "common/files/TimedAppFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  namespace files = vant::files;
  using vant::fuzz::require;
  const auto& dir = vant::fuzz::folder().path();
  vant::fuzz::folder().put("TIME_EXE.DAT", vant::fuzz::bytesOf(data, size));
  // The reader must return a timed application for any bytes at all, an empty file included, so
  // nullopt here aborts the run.
  require(files::readTimedApp(dir).has_value());
  return 0;
}
