// MASTER.DAT as the menu reads it, and the check of a typed password against it.
#include <cstddef>
#include <cstdint>

#include "FuzzFolder.h"
#include "common/files/MasterFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  namespace files = vant::files;
  using vant::fuzz::require;
  const auto& dir = vant::fuzz::folder().path();
  vant::fuzz::folder().put("MASTER.DAT", vant::fuzz::bytesOf(data, size));
  const auto list = files::readMasterListForCheck(dir);
  require(list.has_value() &&
          list->passwords.size() <= static_cast<std::size_t>(files::kMasterPasswordLimit));
  for (int icon = 1; icon <= files::kIconCount; ++icon) {
    if (files::iconIsProtected(*list, icon)) files::checkIconPassword(*list, icon, "boss");
  }
  return 0;
}
