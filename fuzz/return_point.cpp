// WHERE123.DAT, where the menu was before a fast-load launch.
#include <cstddef>
#include <cstdint>

#include "FuzzFolder.h"
#include "common/files/PageFile.h"
#include "common/files/WhereFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  namespace files = vant::files;
  using vant::fuzz::require;
  const auto& dir = vant::fuzz::folder().path();
  vant::fuzz::folder().put("WHERE123.DAT", vant::fuzz::bytesOf(data, size));
  // A nullopt return point is allowed, so the checks below apply only to inputs the reader
  // accepts.
  if (const auto point = files::readReturnPoint(dir)) {
    // An accepted page must fit a 16-bit signed range, and wrappedPage must bring any such value
    // into 1 to 40.
    require(point->currentPage >= -32768 && point->currentPage <= 32767);
    const int shown = files::wrappedPage(point->currentPage);
    require(shown >= 1 && shown <= 40);
  }
  return 0;
}
