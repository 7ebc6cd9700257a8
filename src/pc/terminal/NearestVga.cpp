#include "pc/terminal/NearestVga.h"

#include <array>
#include <cmath>

namespace vant::pc {
namespace {

// OKLab: a space in which equal steps look equal.
struct Lab {
  float l, a, b;
};

float linear(std::uint8_t channel) {
  const float c = static_cast<float>(channel) / 255.0F;
  return c <= 0.04045F ? c / 12.92F : std::pow((c + 0.055F) / 1.055F, 2.4F);
}

Lab toLab(Rgb colour) {
  const float r = linear(colour.r), g = linear(colour.g), b = linear(colour.b);
  const float l = std::cbrt(0.4122214708F * r + 0.5363325363F * g + 0.0514459929F * b);
  const float m = std::cbrt(0.2119034982F * r + 0.6806995451F * g + 0.1073969566F * b);
  const float s = std::cbrt(0.0883024619F * r + 0.2817188376F * g + 0.6299787005F * b);
  return {0.2104542553F * l + 0.7936177850F * m - 0.0040720468F * s,
          1.9779984951F * l - 2.4285922050F * m + 0.4505937099F * s,
          0.0259040371F * l + 0.7827717662F * m - 0.8086757660F * s};
}

// With only sixteen colours to choose from, a wrong hue shows more than a wrong lightness:
// hue and chroma count 1.5 times, which keeps full red, green and blue on the bright VGA
// colours and greys on the greys.
constexpr float kChromaWeight2 = 1.5F * 1.5F;

int nearestOf(Lab c) {
  static const auto palette = [] {
    std::array<Lab, 16> labs{};
    for (std::size_t i = 0; i < labs.size(); ++i) labs[i] = toLab(kDefaultPalette[i]);
    return labs;
  }();
  int best = 0;
  float bestDistance = 1e9F;
  for (int i = 0; i < 16; ++i) {
    const Lab& p = palette[static_cast<std::size_t>(i)];
    const float dl = c.l - p.l, da = c.a - p.a, db = c.b - p.b;
    const float distance = dl * dl + kChromaWeight2 * (da * da + db * db);
    if (distance < bestDistance) bestDistance = distance, best = i;
  }
  return best;
}

Rgb xterm256(int index) {
  if (index < 232) {
    constexpr std::array<std::uint8_t, 6> kLevels{0x00, 0x5F, 0x87, 0xAF, 0xD7, 0xFF};
    const int i = index - 16;
    return {kLevels[static_cast<std::size_t>(i / 36)], kLevels[static_cast<std::size_t>(i / 6 % 6)],
            kLevels[static_cast<std::size_t>(i % 6)]};
  }
  const auto grey = static_cast<std::uint8_t>(8 + 10 * (index - 232));
  return {grey, grey, grey};
}

}  // namespace

int nearestVga(Rgb colour) {
  return nearestOf(toLab(colour));
}

int xterm256ToVga(int index) {
  static const auto table = [] {
    constexpr std::array<std::uint8_t, 8> kAnsiToVga{0, 4, 2, 6, 1, 5, 3, 7};
    std::array<std::uint8_t, 256> vga{};
    for (int i = 0; i < 16; ++i)
      vga[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(kAnsiToVga[i & 7] | (i & 8));
    for (int i = 16; i < 256; ++i)
      vga[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(nearestVga(xterm256(i)));
    return vga;
  }();
  return table[static_cast<std::size_t>(index & 0xFF)];
}

}  // namespace vant::pc
