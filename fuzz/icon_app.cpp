// MODULE1.DAT; the other icon files are read by the same code.
#include <cstddef>
#include <cstdint>

#include "FuzzFolder.h"
#include "common/files/ModuleFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  namespace files = vant::files;
  using vant::fuzz::require;
  const auto& dir = vant::fuzz::folder().path();
  vant::fuzz::folder().put("MODULE1.DAT", vant::fuzz::bytesOf(data, size));
  require(files::readIconApp(dir, 1).has_value());
  return 0;
}
