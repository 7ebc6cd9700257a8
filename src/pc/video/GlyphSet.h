#pragma once
#include <cstdint>
#include <span>

namespace vant::pc {

// A set of 256 glyphs, one byte per pixel row, bit 7 the leftmost pixel.
// Invariant: bytes.size() == 256 * height. Does not own its bytes.
struct GlyphSet {
  int height = 0;
  std::span<const std::uint8_t> bytes;

  std::span<const std::uint8_t> glyph(std::uint8_t code) const {
    return bytes.subspan(static_cast<std::size_t>(code) * height, static_cast<std::size_t>(height));
  }
};

}  // namespace vant::pc
