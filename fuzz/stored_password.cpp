// DOSEXIT1.IFO; SETEXIT1.IFO and APPEXIT1.IFO are read by the same code.
#include <cstddef>
#include <cstdint>

#include "FuzzFolder.h"
#include "common/files/StoredPasswordFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  namespace files = vant::files;
  using vant::fuzz::require;
  const auto& dir = vant::fuzz::folder().path();
  vant::fuzz::folder().put("DOSEXIT1.IFO", vant::fuzz::bytesOf(data, size));
  // Present means protected, however damaged.
  require(files::readStoredPassword(dir, files::ProtectedAction::DosExit).has_value());
  return 0;
}
