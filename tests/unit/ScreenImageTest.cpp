/*
 * Checks that readScreenText turns a drawn screen back into text lines. Text printed with PRINTRC
 * in graphics mode must read back as the same code page 437 bytes, cells crossed by other drawing
 * as '?', and blank cells as nothing. Text mode must read back as 25 rows. The fixture wraps a
 * VtermTextScreen in a Video switched to graphics mode, and fb() draws on that video's
 * framebuffer. Lines come back without trailing blanks, so an empty row compares equal to "".
 */
#include "pc/video/ScreenImage.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/screen/ScreenOps.h"
#include "common/screen/TextDraw.h"
#include "pc/terminal/VtermTextScreen.h"
#include "pc/video/Cp437.h"
#include "pc/video/RomFonts.h"

namespace vant::pc {
namespace {

class ScreenImageTest : public ::testing::Test {
 protected:
  ScreenImageTest() : video(std::make_unique<VtermTextScreen>()) { video.setGraphicsMode(); }
  Framebuffer& fb() { return video.framebuffer(); }
  std::vector<std::string> text() { return readScreenText(video); }
  Video video;
};

TEST_F(ScreenImageTest, PrintedTextReadsBackAsTheSameText) {
  struct Case {
    std::string text;
    // Row and column are 1-based; an fg of -1 marks the stencil case.
    int row, column, fg, bg;
  };
  std::string ascii;
  // The 94 printable ASCII characters, split at 80 so one case fills a whole row.
  for (int c = 33; c < 127; ++c) ascii += static_cast<char>(c);
  const Case cases[] = {
      {"Hello, World!", 1, 1, 15, 1},
      {ascii.substr(0, 80), 2, 1, 14, 0},
      {ascii.substr(80), 30, 67, 0, 7},
      {"\xC9\xCD\xBB \xB0\xB1\xB2 \xDC \x80\xE1\xFB", 10, 20, 7, 1},
      {"inverse", 5, 5, 1, 15},
      {"stencil", 6, 5, -1, 12},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("row " + std::to_string(c.row) + ": " + cp437ToUtf8(c.text));
    // Resets to a clear graphics screen between cases, so earlier text does not show in the read.
    video.setGraphicsMode();
    // The stencil case first paints the whole screen in colour 3, so its text must read back
    // against that background.
    if (c.fg == -1) fb().fillRect(0, 0, 639, 479, 3);
    vant::PRINTRC(fb(), c.text, c.row, c.column, c.fg, c.bg);
    const auto lines = text();
    ASSERT_EQ(lines.size(), 30u);
    // Columns before the text read as spaces, and nothing follows the text.
    EXPECT_EQ(lines[c.row - 1], std::string(c.column - 1, ' ') + c.text);
  }
}

TEST_F(ScreenImageTest, BlankCellsAreBlanksAndCrossedCellsAreQueried) {
  vant::PRINTRC(fb(), "ABC", 5, 1, 15, 1);
  vant::PRINTRC(fb(), "XYZ", 6, 1, 15, 1);
  vant::PRINTRC(fb(), "   ", 7, 1, 15, 1);
  vant::PRINTRC(fb(), "DEF", 8, 1, 15, 1);
  // Through the middle of B in a third colour; across X in its own ink colour; one dot of
  // a third colour on E's paper, below its ink.
  vant::line(fb(), 12, 64, 12, 79, 4, vant::LineKind::Line);
  vant::line(fb(), 0, 88, 7, 88, 15, vant::LineKind::Line);
  fb().setPixel(15, 127, 4);
  const auto lines = text();
  EXPECT_EQ(lines[0], "");
  EXPECT_EQ(lines[4], "A?C");
  EXPECT_EQ(lines[5], "?YZ");
  EXPECT_EQ(lines[6], "") << "blank cells in a colour are still blank";
  EXPECT_EQ(lines[7], "D?F");
}

// Without knowing the colours, a shape and its inverse, and a cell of one colour and a
// blank, cannot be told apart; any other glyph must read back as itself.
TEST_F(ScreenImageTest, EveryGlyphOfItsOwnShapeReadsBackAsItself) {
  const GlyphSet& font = rom8x16();
  // A glyph's rows XORed with flip; a flip of 0xFF gives the glyph's inverse.
  const auto rows = [&](int code, std::uint8_t flip) {
    std::vector<std::uint8_t> out;
    for (std::uint8_t r : font.glyph(static_cast<std::uint8_t>(code))) out.push_back(r ^ flip);
    return out;
  };
  const auto lookAlike = [&](int a, int b) {
    // Two codes look alike if their shapes are equal or one is the other's inverse. Such pairs
    // cannot be told apart without the colours.
    return rows(a, 0) == rows(b, 0) || rows(a, 0xFF) == rows(b, 0);
  };
  std::string wrong;
  for (int code = 1; code < 256; ++code) {
    fb().clear(0);
    // Yellow on blue at row 12, column 40, so the character read back is the 40th of line index
    // 11.
    vant::PRINTRC(fb(), std::string(1, static_cast<char>(code)), 12, 40, 14, 1);
    const std::string line = text()[11];
    // A trimmed line shorter than 40 means the cell read as blank, which is counted as a space.
    const int got = line.size() == 40 ? static_cast<unsigned char>(line[39]) : ' ';
    // Accepts the exact code, a space only for a glyph that is blank or all ink, and otherwise any
    // look-alike except the '?' of an unreadable cell.
    const bool ok = got == code ||
                    (got == ' ' ? rows(code, 0) == rows(' ', 0) || rows(code, 0xFF) == rows(' ', 0)
                                : got != '?' && lookAlike(code, got));
    // Failures gather as code->got pairs, so one assertion reports them all.
    if (!ok) wrong += " " + std::to_string(code) + "->" + std::to_string(got);
  }
  EXPECT_EQ(wrong, "");
}

TEST_F(ScreenImageTest, TextScreenReadsBackItsTwentyFiveRows) {
  video.setTextMode();
  video.setTextPosition(3, 10);
  video.print("on the text screen", true);
  const auto lines = text();
  ASSERT_EQ(lines.size(), 25u);
  // setTextPosition(3, 10) puts the text at row 3, column 10, so nine spaces come first.
  EXPECT_EQ(lines[2], "         on the text screen");
  EXPECT_EQ(lines[3], "");
}

TEST(Cp437Test, EveryCodeHasItsOwnCharacter) {
  for (int code = 1; code < 256; ++code) {
    SCOPED_TRACE(code);
    // A round trip through Unicode: each of the 255 codes must map to a character that maps back
    // to it.
    const auto back = unicodeToCp437(cp437ToUnicode(static_cast<std::uint8_t>(code)));
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, code);
  }
  EXPECT_EQ(cp437ToUtf8("A\xC9\xCD\xBB\xE1\x01"), "A\u2554\u2550\u2557\u00DF\u263A");
  EXPECT_FALSE(unicodeToCp437(U'\u20AC').has_value());
}

}  // namespace
}  // namespace vant::pc
