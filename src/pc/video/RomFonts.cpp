#include "pc/video/RomFonts.h"

namespace vant::pc {

namespace embedded {
// Defined in sources generated from data/ by cmake/EmbedData.cmake, which checks these sizes.
extern const std::uint8_t vga8x8[256 * 8];
extern const std::uint8_t vga8x14[256 * 14];
extern const std::uint8_t vga8x16[256 * 16];
extern const std::uint8_t orvlfont[7 + 256 * 16];
}  // namespace embedded

namespace {
constexpr GlyphSet kRom8x8{8, embedded::vga8x8};
constexpr GlyphSet kRom8x14{14, embedded::vga8x14};
constexpr GlyphSet kRom8x16{16, embedded::vga8x16};
}  // namespace

const GlyphSet& rom8x8() {
  return kRom8x8;
}
const GlyphSet& rom8x14() {
  return kRom8x14;
}
const GlyphSet& rom8x16() {
  return kRom8x16;
}

std::span<const std::uint8_t> shippedBannerFontImage() {
  return embedded::orvlfont;
}

}  // namespace vant::pc
