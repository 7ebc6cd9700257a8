// PASSWORD.DAT as the menu reads the reply.
#include <cstddef>
#include <cstdint>

#include "FuzzFolder.h"
#include "common/files/PasswordFile.h"

// Writes the whole input as PASSWORD.DAT in the shared fuzz folder and runs the menu's reply
// reader on it; nothing is required of the result.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  namespace files = vant::files;
  const auto& dir = vant::fuzz::folder().path();
  vant::fuzz::folder().put("PASSWORD.DAT", vant::fuzz::bytesOf(data, size));
  files::readPasswordReply(dir);
  return 0;
}
