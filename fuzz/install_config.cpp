// CONFIG.IFO, the installation settings.
#include <cstddef>
#include <cstdint>

#include "FuzzFolder.h"
#include "common/files/ConfigFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  namespace files = vant::files;
  using vant::fuzz::require;
  const auto& dir = vant::fuzz::folder().path();
  vant::fuzz::folder().put("CONFIG.IFO", vant::fuzz::bytesOf(data, size));
  // Any content, empty included, must still yield settings, so a failed read aborts as a finding.
  require(files::readInstallConfig(dir).has_value());
  return 0;
}
