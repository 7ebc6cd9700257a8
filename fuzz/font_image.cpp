// orvlfont.ifo, the banner font: a memory image of 4,096 glyph bytes behind a 7-byte header.
#include <cstddef>
#include <cstdint>

#include "FuzzFolder.h"
#include "common/files/FontImage.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using vant::fuzz::require;
  vant::fuzz::folder().put("orvlfont.ifo", vant::fuzz::bytesOf(data, size));
  const auto font = vant::files::loadFontImage(vant::fuzz::folder().path() / "orvlfont.ifo");
  // Only an image of the right size and mark loads.
  require(!font || ((size == 4103 || size == 4104) && data[0] == 0xFD));
  return 0;
}
