// The editor's read of a page file, with its record count.
#include <cstddef>
#include <cstdint>

#include "FuzzFolder.h"
#include "common/files/PageFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  namespace files = vant::files;
  using vant::fuzz::require;
  const auto& dir = vant::fuzz::folder().path();
  vant::fuzz::folder().put("PAGE1.DAT", vant::fuzz::bytesOf(data, size));
  const auto page = files::readPageForEditor(dir, 1);
  require(page.has_value() && page->recordCount >= 0 && page->recordCount <= files::kLinesPerPage);
  return 0;
}
