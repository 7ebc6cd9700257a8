// ORVLMODE.DAT, the opening page.
#include <cstddef>
#include <cstdint>

#include "FuzzFolder.h"
#include "common/files/ModeFile.h"
#include "common/files/PageFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  namespace files = vant::files;
  using vant::fuzz::require;
  const auto& dir = vant::fuzz::folder().path();
  vant::fuzz::folder().put("ORVLMODE.DAT", vant::fuzz::bytesOf(data, size));
  if (const auto page = files::readOpeningPage(dir)) {
    // A page that reads must fit in a signed 16-bit value.
    require(*page >= -32768 && *page <= 32767);
    // wrappedPage must bring every such page, negative ones too, into the range 1 to 40.
    const int shown = files::wrappedPage(*page);
    require(shown >= 1 && shown <= 40);
  }
  return 0;
}
