// APP.DAT, the page and line handed to the editor.
#include <cstddef>
#include <cstdint>

#include "FuzzFolder.h"
#include "common/files/EditHandOver.h"
#include "common/files/PageFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  namespace files = vant::files;
  using vant::fuzz::require;
  const auto& dir = vant::fuzz::folder().path();
  vant::fuzz::folder().put("APP.DAT", vant::fuzz::bytesOf(data, size));
  // Any hand-over that reads must carry a line number from 0 to kLinesPerPage, and a failed read
  // is allowed for any bytes.
  if (const auto handOver = files::readEditHandOver(dir)) {
    require(handOver->lineNumber >= 0 && handOver->lineNumber <= files::kLinesPerPage);
  }
  return 0;
}
