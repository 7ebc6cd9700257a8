// MASTER.LOG as the log viewer reads it.
#include <cstddef>
#include <cstdint>

#include "FuzzFolder.h"
#include "common/files/MasterFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  namespace files = vant::files;
  using vant::fuzz::require;
  const auto& dir = vant::fuzz::folder().path();
  vant::fuzz::folder().put("MASTER.LOG", vant::fuzz::bytesOf(data, size));
  // Reading any MASTER.LOG content must succeed, and an empty result aborts the run as a finding.
  require(files::readMasterLog(dir).has_value());
  return 0;
}
