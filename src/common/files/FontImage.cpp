#include "common/files/FontImage.h"

#include <algorithm>
#include <tuple>

#include "pc/dos/DataFile.h"

namespace vant::files {

std::optional<LoadedFont> loadFontImage(const std::filesystem::path& file) {
  constexpr std::size_t kHeader = 7;
  constexpr std::size_t kImageBytes = kHeader + std::tuple_size_v<LoadedFont>;
  // A memory image saved by DOS may end in one end-of-file mark past its data.
  const auto bytes = pc::dos::readDataFile(file, kImageBytes + 1);
  if (!bytes) return std::nullopt;
  if (bytes->size() < kImageBytes || static_cast<std::uint8_t>((*bytes)[0]) != 0xFD) {
    pc::dos::reportDataFile(file, "not a font image of 4096 bytes, not read");
    return std::nullopt;
  }
  LoadedFont font;
  std::copy_n(bytes->begin() + kHeader, font.size(), font.begin());
  return font;
}

}  // namespace vant::files
