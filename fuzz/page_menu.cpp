// The menu's read of a page file.
#include <cstddef>
#include <cstdint>

#include "FuzzFolder.h"
#include "common/files/PageFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  namespace files = vant::files;
  using vant::fuzz::require;
  const auto& dir = vant::fuzz::folder().path();
  vant::fuzz::folder().put("PAGE1.DAT", vant::fuzz::bytesOf(data, size));
  const auto page = files::readPageForMenu(dir, 1);
  require(page.has_value());
  // Any content must read as a page, and each app line in it must have a non-empty access code.
  for (const files::AppLine& line : page->lines) require(!line.accessCode.empty());
  return 0;
}
