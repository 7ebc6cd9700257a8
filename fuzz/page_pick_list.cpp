// The line pick list's read: APP.DAT up to the input's first NUL byte, the rest PAGE1.DAT.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzFolder.h"
#include "common/files/PageFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto& folder = vant::fuzz::folder();
  const std::string_view input = vant::fuzz::bytesOf(data, size);
  const std::size_t split = input.find('\0');
  folder.put("APP.DAT", input.substr(0, split));
  folder.put("PAGE1.DAT", split == std::string_view::npos ? "" : input.substr(split + 1));
  vant::files::readPageForPickList(folder.path());
  return 0;
}
