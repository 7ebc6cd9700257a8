/*
 * Checks the three built-in ROM glyph sets and the shipped banner font image. Each set must hold
 * 256 glyphs of its height, keep chosen codes blank or cell-filling, and match given row bytes for
 * several codes. The banner image must carry a 7-byte header, then 4096 bytes of 16-row glyphs
 * whose capitals differ from the 8x16 ROM face. A GlyphSet pairs a height with a byte span, and
 * glyph(code) returns that code's rows. The helpers copy those rows into vectors so a whole glyph
 * compares and prints in one assertion.
 */
#include "pc/video/RomFonts.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vant::pc {
namespace {

using Rows = std::vector<std::uint8_t>;

// Copies a glyph's span into a vector so gtest can compare whole glyphs and print them row by row.
Rows rowsOf(std::span<const std::uint8_t> glyph) {
  return Rows(glyph.begin(), glyph.end());
}

// A glyph of identical rows; for example, filled(8, 0xFF) is eight 0xFF bytes, a solid cell.
Rows filled(int height, std::uint8_t row) {
  return Rows(static_cast<std::size_t>(height), row);
}

struct RomSetCase {
  std::string name;
  // Holds the accessor rather than the set, so each parameter reaches its set only when the test
  // runs.
  const GlyphSet& (*set)();
  int height;
};

class RomSetTest : public ::testing::TestWithParam<RomSetCase> {};

TEST_P(RomSetTest, HoldsAllGlyphsAtItsHeight) {
  const GlyphSet& set = GetParam().set();
  EXPECT_EQ(set.height, GetParam().height);
  // 256 codes times the height: 2048 bytes for 8x8, 3584 for 8x14 and 4096 for 8x16.
  EXPECT_EQ(set.bytes.size(), 256u * static_cast<std::size_t>(GetParam().height));
}

TEST_P(RomSetTest, NulSpaceAndNoBreakSpaceAreBlank) {
  const GlyphSet& set = GetParam().set();
  for (std::uint8_t code : {0x00, 0x20, 0xFF}) {
    EXPECT_EQ(rowsOf(set.glyph(code)), filled(set.height, 0x00)) << "code " << int{code};
  }
}

// Cell-filling graphics must tile with no gaps, which also pins glyph n to offset n * height.
TEST_P(RomSetTest, BlockAndBoxGlyphsSpanTheWholeCell) {
  const GlyphSet& set = GetParam().set();
  EXPECT_EQ(rowsOf(set.glyph(0xDB)), filled(set.height, 0xFF));
  // Every row of 0xB3 is the same 0x18, so cells stacked vertically line up with no gap.
  EXPECT_EQ(rowsOf(set.glyph(0xB3)), filled(set.height, 0x18));
}

INSTANTIATE_TEST_SUITE_P(RomFonts, RomSetTest,
                         ::testing::Values(RomSetCase{"Rom8x8", rom8x8, 8},
                                           RomSetCase{"Rom8x14", rom8x14, 14},
                                           RomSetCase{"Rom8x16", rom8x16, 16}),
                         [](const auto& info) { return info.param.name; });

// Rows written as hex bytes, e.g. "00 18 3C".
Rows hexRows(std::string_view text) {
  Rows rows;
  // Steps three characters at a time: two hex digits and a separator. The test i + 1 < size reads
  // the last pair without a trailing space, so "00 18 3C" (size 8, i = 0, 3, 6) gives 0x00, 0x18,
  // 0x3C. A lone trailing digit is dropped.
  for (std::size_t i = 0; i + 1 < text.size(); i += 3) {
    rows.push_back(
        static_cast<std::uint8_t>(std::stoi(std::string(text.substr(i, 2)), nullptr, 16)));
  }
  return rows;
}

struct GlyphCase {
  const GlyphSet& (*set)();
  std::uint8_t code;
  std::string_view rows;
};

// The source sets are code page 865; 437 has ¢, ¥ and » where 865 has ø, Ø and ¤.
TEST(RomFonts, GlyphsMatchCodePage437Shapes) {
  const GlyphCase cases[] = {
      {rom8x16, 'A', "00 00 10 38 6C C6 C6 FE C6 C6 C6 C6 00 00 00 00"},
      {rom8x16, 0x9B, "00 00 18 18 7C C6 C0 C0 C6 7C 18 18 00 00 00 00"},
      {rom8x16, 0x9D, "00 00 00 66 66 3C 18 7E 18 7E 18 18 00 00 00 00"},
      {rom8x16, 0xAF, "00 00 00 00 00 D8 6C 36 6C D8 00 00 00 00 00 00"},
      {rom8x14, 0x9B, "00 00 18 18 7C C6 C0 C0 C6 7C 18 18 00 00"},
      {rom8x14, 0x9D, "00 00 00 66 66 3C 18 7E 18 7E 18 18 00 00"},
      {rom8x14, 0xAF, "00 00 00 00 00 D8 6C 36 6C D8 00 00 00 00"},
      {rom8x8, 0x9B, "18 18 7E C0 C0 7E 18 18"},
      {rom8x8, 0x9D, "66 66 3C 7E 18 7E 18 18"},
      {rom8x8, 0xAF, "00 CC 66 33 66 CC 00 00"},
  };
  for (const GlyphCase& c : cases) {
    // The streamed height and code tell which case failed, since all cases share one test.
    EXPECT_EQ(rowsOf(c.set().glyph(c.code)), hexRows(c.rows))
        << "height " << c.set().height << " code " << int{c.code};
  }
}

TEST(BannerFontImage, HasBsaveHeaderAndSixteenRowGlyphs) {
  const auto image = shippedBannerFontImage();
  // 7 header bytes plus 256 glyphs of 16 rows each.
  ASSERT_EQ(image.size(), 7u + 4096u);
  // Marker, segment 0xA000, offset 0, length 4096, all little-endian.
  EXPECT_EQ(rowsOf(image.first(7)), (Rows{0xFD, 0x00, 0xA0, 0x00, 0x00, 0x00, 0x10}));

  // Skips the header, so code n's rows start at offset n * 16 of the span.
  const GlyphSet banner{16, image.subspan(7)};
  EXPECT_EQ(rowsOf(banner.glyph(' ')), filled(16, 0x00));
  EXPECT_EQ(rowsOf(banner.glyph(0xDB)), filled(16, 0xFF));
}

TEST(BannerFontImage, LettersAreNotTheRomFace) {
  const GlyphSet banner{16, shippedBannerFontImage().subspan(7)};
  for (int code = 'A'; code <= 'Z'; ++code) {
    const auto letter = static_cast<std::uint8_t>(code);
    // Each capital must differ from the ROM letter and also not be blank, so neither a copy of the
    // ROM face nor an empty image passes.
    EXPECT_NE(rowsOf(banner.glyph(letter)), rowsOf(rom8x16().glyph(letter))) << char(code);
    EXPECT_NE(rowsOf(banner.glyph(letter)), filled(16, 0x00)) << char(code);
  }
}

}  // namespace
}  // namespace vant::pc
