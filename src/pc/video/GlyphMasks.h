#pragma once
#include <array>
#include <cstdint>

namespace vant::pc {

inline constexpr std::uint64_t kByteOnes = 0x0101010101010101ULL;

// Expands 8 glyph bits to 8 byte lanes (0xFF where the bit is set), leftmost bit in the
// lowest address, so one 64-bit blend paints a whole glyph row.
constexpr std::array<std::uint64_t, 256> makeRowMasks() {
  std::array<std::uint64_t, 256> masks{};
  for (int bits = 0; bits < 256; ++bits) {
    std::uint64_t mask = 0;
    for (int i = 0; i < 8; ++i) {
      if (bits & (0x80 >> i)) mask |= 0xFFULL << (8 * i);
    }
    masks[static_cast<std::size_t>(bits)] = mask;
  }
  return masks;
}
inline constexpr auto kRowMasks = makeRowMasks();

}  // namespace vant::pc
