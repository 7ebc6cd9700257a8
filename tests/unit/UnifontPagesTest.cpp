/*
 * Checks UnifontPages, which reads a hex font one page at a time as glyphs are asked for. glyph
 * gives the rows and a wide flag, or null rows when no usable line exists. pagesLoaded counts the
 * pages read. Comment lines, short lines and non-hex lines give no glyph, while CRLF endings and a
 * missing final line end still parse.
 */
#include "pc/video/UnifontPages.h"

#include <gtest/gtest.h>

#include <fstream>

#include "ScratchFolder.h"

namespace vant::pc {
namespace {

// Rows are stored two bytes apart. A narrow glyph uses only the first byte of each pair, and a
// wide one uses both, which rebuilds the hex text as it appears in the file.
std::string rowsOf(const UnifontPages::Glyph& g) {
  std::string hex;
  char buffer[3];
  for (int r = 0; r < 16; ++r) {
    for (int half = 0; half < (g.wide ? 2 : 1); ++half) {
      std::snprintf(buffer, sizeof buffer, "%02X", g.rows[2 * r + half]);
      hex += buffer;
    }
  }
  return hex;
}

TEST(UnifontPages, ReadsOnlyThePagesAskedForAndSkipsWhatIsNoGlyph) {
  files::testing::ScratchFolder folder;
  const auto file = folder.path() / "font.hex";
  const std::string narrow = "000000004040485060C04040407E0000";
  const std::string wide(64, 'F');
  {
    std::ofstream out(file);
    out << "0041:" << narrow << "\n"
        << "# a comment\n"
        << "0141:" << narrow << "\n"
        << "0142:12345\n"                           // cut short
        << "0143:" << std::string(32, 'Z') << "\n"  // no hex
        << "01FF:" << narrow << "\r\n"
        << "0200:" << narrow << "\n"
        << "65E5:" << wide << "\n"
        << "FFFD:" << narrow;  // no line end at the end of the file
  }
  const UnifontPages font(file);
  const auto l = font.glyph(0x141);
  ASSERT_NE(l.rows, nullptr);
  EXPECT_FALSE(l.wide);
  EXPECT_EQ(rowsOf(l), narrow);
  EXPECT_EQ(rowsOf(font.glyph(0x1FF)), narrow);
  EXPECT_EQ(font.glyph(0x142).rows, nullptr);
  EXPECT_EQ(font.glyph(0x143).rows, nullptr);
  EXPECT_EQ(font.glyph(0x144).rows, nullptr);
  // 0x141 through 0x1FF share everything above their low 8 bits, so these five lookups read a
  // single page.
  EXPECT_EQ(font.pagesLoaded(), 1u);
  const auto sun = font.glyph(0x65E5);
  ASSERT_NE(sun.rows, nullptr);
  EXPECT_TRUE(sun.wide);
  EXPECT_EQ(rowsOf(sun), wide);
  EXPECT_NE(font.glyph(0xFFFD).rows, nullptr);
  EXPECT_NE(font.glyph(0x41).rows, nullptr);
  EXPECT_NE(font.glyph(0x200).rows, nullptr);
  EXPECT_EQ(font.glyph(0x10000).rows, nullptr);
  // Pages for 0x65E5, 0xFFFD, 0x41 and 0x200 add four, for five in total. 0x10000 returns null
  // without loading anything.
  EXPECT_EQ(font.pagesLoaded(), 5u);
}

TEST(UnifontPages, AMissingFontHasNoGlyphs) {
  const UnifontPages font("/nonexistent/unifont.hex");
  EXPECT_EQ(font.glyph(0x141).rows, nullptr);
  EXPECT_EQ(font.pagesLoaded(), 0u);
}

}  // namespace
}  // namespace vant::pc
