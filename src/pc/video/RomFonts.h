#pragma once
#include <cstdint>
#include <span>

#include "pc/video/GlyphSet.h"

namespace vant::pc {

// The adapter's code page 437 character sets, compiled into the program.
const GlyphSet& rom8x8();
const GlyphSet& rom8x14();
const GlyphSet& rom8x16();

// The banner font file (orvlfont.ifo) as it ships: 7-byte header and 4096 glyph bytes.
std::span<const std::uint8_t> shippedBannerFontImage();

}  // namespace vant::pc
