#pragma once
#include <array>
#include <cstdint>

namespace vant::pc {

// The graphics pointer: an arrow with its hot spot at the top-left pixel.
// Each row: bit 15 is the leftmost pixel. Outline pixels are black, fill pixels white.
struct PointerSprite {
  static constexpr int kHeight = 16;
  std::array<std::uint16_t, kHeight> outline;
  std::array<std::uint16_t, kHeight> fill;
};

inline constexpr PointerSprite kArrowPointer{
    {0xC000, 0xA000, 0x9000, 0x8800, 0x8400, 0x8200, 0x8100, 0x8080, 0x8040, 0x83E0, 0x9200, 0xA900,
     0xC900, 0x0480, 0x0480, 0x0300},
    {0x0000, 0x4000, 0x6000, 0x7000, 0x7800, 0x7C00, 0x7E00, 0x7F00, 0x7F80, 0x7C00, 0x6C00, 0x4600,
     0x0600, 0x0300, 0x0300, 0x0000},
};

}  // namespace vant::pc
