// The titles read of all forty pages: the input is page 1 and page 40.
#include <cstddef>
#include <cstdint>

#include "FuzzFolder.h"
#include "common/files/PageFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto& folder = vant::fuzz::folder();
  folder.put("PAGE1.DAT", vant::fuzz::bytesOf(data, size));
  folder.put("page40.dat", vant::fuzz::bytesOf(data, size));
  const auto titles = vant::files::readPageTitles(folder.path());
  vant::fuzz::require(titles.front().has_value() && titles.back().has_value());
  return 0;
}
