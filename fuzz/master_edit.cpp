// MASTER.DAT as the setup program reads it.
#include <cstddef>
#include <cstdint>

#include "FuzzFolder.h"
#include "common/files/MasterFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  namespace files = vant::files;
  using vant::fuzz::require;
  const auto& dir = vant::fuzz::folder().path();
  vant::fuzz::folder().put("MASTER.DAT", vant::fuzz::bytesOf(data, size));
  // For editing, the list must hold exactly kMasterPasswordLimit entries whatever the file holds,
  // so a short or empty file is filled out.
  require(files::readMasterListForEditing(dir).passwords.size() ==
          static_cast<std::size_t>(files::kMasterPasswordLimit));
  return 0;
}
