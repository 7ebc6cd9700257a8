#include "pc/terminal/VtermTextScreen.h"

#include <gtest/gtest.h>

#include <memory>

#include "pc/terminal/NearestVga.h"
#include "pc/video/ScreenImage.h"
#include "pc/video/Video.h"

namespace vant::pc {
namespace {

std::string rowText(const TextScreen& s, int row, int from, int count) {
  std::string out;
  for (int c = from; c < from + count; ++c) out += static_cast<char>(s.cell(row, c).code);
  return out;
}

TEST(VtermTextScreen, OwnTextKeepsItsVgaColours) {
  VtermTextScreen screen;
  screen.setColour(14, 1);  // yellow on blue
  screen.setCursor(3, 5);
  screen.print("Hi\x10");  // a code page 437 arrow
  EXPECT_EQ(rowText(screen, 3, 5, 3), "Hi\x10");
  const TextCell h = screen.cell(3, 5);
  EXPECT_EQ(h.fg, 14);
  EXPECT_EQ(h.bg, 1);
  EXPECT_EQ(screen.cursorRow(), 3);
  EXPECT_EQ(screen.cursorColumn(), 8);
}

TEST(VtermTextScreen, ClearFillsWithTheCurrentBackground) {
  VtermTextScreen screen;
  screen.setColour(7, 4);
  screen.clear();
  EXPECT_EQ(screen.cell(25, 80).bg, 4);
  EXPECT_EQ(screen.cursorRow(), 1);
  EXPECT_EQ(screen.cursorColumn(), 1);
}

TEST(VtermTextScreen, ProgramOutputColoursAndLineDrawingBecomeVgaCells) {
  VtermTextScreen screen;
  // ANSI red on green, bold; then DEC line drawing; then a 256-colour blue.
  screen.writeTerminalBytes("\x1b[1;31;42mR\x1b[0m\x1b(0lqk\x1b(B\x1b[38;5;21mB");
  const TextCell r = screen.cell(1, 1);
  EXPECT_EQ(r.code, 'R');
  EXPECT_EQ(r.fg, 12);  // bright red
  EXPECT_EQ(r.bg, 2);   // green
  EXPECT_EQ(rowText(screen, 1, 2, 3), "\xDA\xC4\xBF");
  EXPECT_EQ(screen.cell(1, 5).fg, 9);  // nearest: the bright blue
}

TEST(VtermTextScreen, KeysFollowTheProgramsCursorMode) {
  VtermTextScreen screen;
  const std::string up{'\0', 72};
  EXPECT_EQ(screen.keyBytes(up), "\x1b[A");
  screen.writeTerminalBytes("\x1b[?1h");  // application cursor keys
  EXPECT_EQ(screen.keyBytes(up), "\x1bOA");
  EXPECT_EQ(screen.keyBytes("\r"), "\r");
  EXPECT_EQ(screen.keyBytes("\x03"), "\x03");
  EXPECT_EQ(screen.keyBytes("\x82"), "\xC3\xA9");  // é as UTF-8
  EXPECT_EQ(screen.keyBytes(std::string{'\0', 59}), "\x1bOP");
}

TEST(VtermTextScreen, ALargeWriteShowsItsEndAndCutsNoCharacterOrSequence) {
  VtermTextScreen screen;
  // Megabytes in one write: one text run that once overflowed the stack, then many lines.
  std::string flood(3 << 20, 'a');
  for (int i = 0; i < 100000; ++i) flood += "line\r\n";
  screen.writeTerminalBytes(flood + "end");
  EXPECT_EQ(rowText(screen, 24, 1, 4), "line");
  EXPECT_EQ(rowText(screen, 25, 1, 3), "end");
  // A character and a colour sequence each lying across the points where writes are cut.
  for (std::size_t shift = 0; shift < 9; ++shift) {
    SCOPED_TRACE(shift);
    std::string text = "\x1b[2J\x1b[H";
    text.resize(4096 - 1 - shift, '\r');  // carriage returns on column 1 change nothing
    text += "\xC3\xA9\x1b[1;31mR";
    screen.writeTerminalBytes(text);
    EXPECT_EQ(screen.cell(1, 1).code, 0x82);  // é
    EXPECT_EQ(screen.cell(1, 2).code, 'R');
    EXPECT_EQ(screen.cell(1, 2).fg, 12);
  }
}

TEST(VtermTextScreen, TextAttributesBecomeCellStyles) {
  struct Case {
    const char* bytes;  // ends by writing the cell under test, 'A'
    TextCell expected;
  };
  const Case cases[] = {
      {"\x1b[4mA", {'A', 7, 0, kUnderline}},
      {"\x1b[21mA", {'A', 7, 0, kDoubleUnderline}},
      {"\x1b[9mA", {'A', 7, 0, kStrike}},
      {"\x1b[5mA", {'A', 7, 0, kBlink}},
      {"\x1b[4;9;5;24mA", {'A', 7, 0, kStrike | kBlink}},
      {"\x1b[3mA", {'A', 7, 0, 0}},  // italic is drawn upright
      // Dim: the colour's dark form.
      {"\x1b[2mA", {'A', 8, 0, 0}},
      {"\x1b[2;91mA", {'A', 4, 0, 0}},
      {"\x1b[2;34mA", {'A', 1, 0, 0}},
      {"\x1b[1;2;32mA", {'A', 2, 0, 0}},
      {"\x1b[2m\x1b[22mA", {'A', 7, 0, 0}},
      {"\x1b[2m\x1b[mA", {'A', 7, 0, 0}},
      {"\x1b[2;7mA", {'A', 0, 8, 0}},
      // Concealed: a blank in the cell's colours, underline and all.
      {"\x1b[8;4;33;44mA", {' ', 6, 1, 0}},
      {"\x1b[8m\x1b[28mA", {'A', 7, 0, 0}},
      {"\x1b[8m\x1b[0mA", {'A', 7, 0, 0}},
      // A colour's own numbers are not attributes.
      {"\x1b[38;2;2;8;22mA", {'A', 0, 0, 0}},
      {"\x1b[38;5;2;48;5;8mA", {'A', 2, 8, 0}},
      // The pen comes back with the cursor, dim and concealed included.
      {"\x1b[2m\x1b"
       "7\x1b[0m\x1b"
       "8A",
       {'A', 8, 0, 0}},
      {"\x1b[8m\x1b[s\x1b[0m\x1b[uA", {' ', 7, 0, 0}},
      {"\x1b[2m\x1b"
       "7\x1b[0m\x1b"
       "8\x1b[mA",
       {'A', 7, 0, 0}},
      // Reset: nothing stays.
      {"\x1b[2;8;4m\x1b"
       "cA",
       {'A', 7, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(std::string(c.bytes)));
    VtermTextScreen screen;
    screen.writeTerminalBytes(std::string("\x1b[H") + c.bytes);
    const TextCell cell = screen.cell(1, 1);
    EXPECT_EQ(cell.code, c.expected.code);
    EXPECT_EQ(cell.fg, c.expected.fg);
    EXPECT_EQ(cell.bg, c.expected.bg);
    EXPECT_EQ(cell.style, c.expected.style);
  }
}

TEST(VtermTextScreen, StylesAreDrawnOverTheGlyph) {
  VtermTextScreen screen;
  // Blanks in brown on blue, so only the styles put ink in the cells.
  screen.writeTerminalBytes(
      "\x1b[33;44m\x1b[4m \x1b[0;33;44;9m \x1b[0;33;44;21m \x1b[0;33;44;5;4m \x1b[0;33;44;8;4mX");
  ScreenImage image;
  const UnifontPages font;
  const auto inkRows = [&](int column) {
    std::string rows;
    for (int y = 0; y < 16; ++y) {
      int ink = 0;
      for (int x = 0; x < 8; ++x)
        ink += image.pixels[static_cast<std::size_t>(y) * image.width + (column - 1) * 8 + x] == 6;
      rows += ink == 8 ? '#' : ink == 0 ? '.' : '?';
    }
    return rows;
  };
  EXPECT_TRUE(renderTextScreen(screen, font, image, BlinkPhase::Shown));
  EXPECT_EQ(inkRows(1), "...............#");  // underline: the last scan line
  EXPECT_EQ(inkRows(2), ".......#........");  // strikethrough: where the dash is
  EXPECT_EQ(inkRows(3), ".............#.#");  // double underline
  EXPECT_EQ(inkRows(4), "...............#");  // blinking, shown
  EXPECT_EQ(inkRows(5), "................");  // concealed
  EXPECT_TRUE(renderTextScreen(screen, font, image, BlinkPhase::Hidden));
  EXPECT_EQ(inkRows(1), "...............#");
  EXPECT_EQ(inkRows(4), "................");  // blinking, hidden
  screen.writeTerminalBytes("\x1b[2J");
  EXPECT_FALSE(renderTextScreen(screen, font, image, BlinkPhase::Hidden));
}

TEST(NearestVga, ColoursGoToTheVgaColourThatLooksNearest) {
  struct Case {
    int xterm;  // a 256-colour index, or -1 for the RGB colour
    Rgb rgb;
    int vga;
  };
  const Case cases[] = {
      // Full primaries and secondaries stay bright.
      {196, {}, 12},
      {46, {}, 10},
      {21, {}, 9},
      {226, {}, 14},
      {201, {}, 13},
      {51, {}, 11},
      {231, {}, 15},
      {-1, {255, 0, 0}, 12},
      {-1, {0, 255, 0}, 10},
      {-1, {0, 0, 255}, 9},
      // Darker ones go dark.
      {124, {}, 4},
      {28, {}, 2},
      {18, {}, 1},
      {30, {}, 3},
      {90, {}, 5},
      {130, {}, 6},
      {16, {}, 0},
      // Greys stay grey.
      {240, {}, 8},
      {244, {}, 7},
      {250, {}, 7},
      {255, {}, 15},
      {-1, {0x80, 0x80, 0x80}, 7},
      // A sky blue is blue, not dark cyan.
      {-1, {0, 128, 255}, 9},
      {-1, {255, 165, 0}, 14},  // orange: light, so yellow rather than the dark brown
      // The sixteen basic colours are the VGA ones in ANSI order.
      {1, {}, 4},
      {4, {}, 1},
      {11, {}, 14},
      {14, {}, 11},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.xterm == -1 ? "rgb " + std::to_string(c.rgb.r) + "," + std::to_string(c.rgb.g) +
                                     "," + std::to_string(c.rgb.b)
                               : "xterm " + std::to_string(c.xterm));
    EXPECT_EQ(c.xterm == -1 ? nearestVga(c.rgb) : xterm256ToVga(c.xterm), c.vga);
  }
  // Every step of the grey ramp is one of the four greys.
  for (int i = 232; i < 256; ++i) {
    const int vga = xterm256ToVga(i);
    EXPECT_TRUE(vga == 0 || vga == 8 || vga == 7 || vga == 15) << i << " -> " << vga;
  }
}

TEST(VtermTextScreen, ProgramColoursArriveAsTheNearestVgaColour) {
  VtermTextScreen screen;
  screen.writeTerminalBytes("\x1b[38;5;196mR\x1b[38;2;0;128;255;48;5;46mB");
  EXPECT_EQ(screen.cell(1, 1).fg, 12);
  EXPECT_EQ(screen.cell(1, 2).fg, 9);
  EXPECT_EQ(screen.cell(1, 2).bg, 10);
}

std::vector<std::string> snapshot(const Video& video, int rows) {
  auto lines = readScreenText(video);
  lines.resize(static_cast<std::size_t>(rows));
  return lines;
}

TEST(VtermTextScreen, RestoringTheCursorBringsBackItsCharacterSets) {
  Video video(std::make_unique<VtermTextScreen>());
  TextScreen& screen = video.textScreen();
  // A box row by row in the line-drawing set; half-way along each row the cursor is saved,
  // a label goes elsewhere in ASCII, and the row goes on after the restore.
  screen.writeTerminalBytes("\x1b[2J\x1b[H");
  for (int row = 1; row <= 3; ++row) {
    const std::string at = "\x1b[" + std::to_string(row) + ";1H";
    screen.writeTerminalBytes(at + "\x1b(0" + (row == 1 ? "lqq" : row == 3 ? "mqq" : "x  "));
    for (const char* pair : {"\x1b"
                             "7|\x1b"
                             "8",
                             "\x1b[s|\x1b[u"}) {
      const std::string save(pair, pair + (pair[1] == '[' ? 3 : 2));
      const std::string restore(pair + save.size() + 1);
      screen.writeTerminalBytes(save + "\x1b[" + std::to_string(row) + ";20H\x1b(Blabel q" +
                                restore + (row == 2 ? "  " : "qq"));
    }
    screen.writeTerminalBytes(row == 1 ? "k" : row == 3 ? "j" : "x");
  }
  // Shifted sets come back too: G1 as line drawing, invoked by SO.
  screen.writeTerminalBytes(
      "\x1b[5;1H\x1b(B\x1b)0\x0eqq\x1b"
      "7\x0fqq\x1b"
      "8\x1b[5;5Hqq\x0f");
  const std::vector<std::string> expected = {
      "\xDA\xC4\xC4\xC4\xC4\xC4\xC4\xBF           label q",
      "\xB3      \xB3           label q",
      "\xC0\xC4\xC4\xC4\xC4\xC4\xC4\xD9           label q",
      "",
      "\xC4\xC4qq\xC4\xC4",
  };
  EXPECT_EQ(snapshot(video, 5), expected);
}

TEST(VtermTextScreen, TheLineDrawingSetShowsThePcCharacters) {
  Video video(std::make_unique<VtermTextScreen>());
  video.textScreen().writeTerminalBytes("\x1b(0`afgjklmnopqrstuvwxyz{|}~\x1b(B ok");
  // y and z are the PC set's less-or-equal and greater-or-equal; the scan lines without a PC
  // glyph stay a query.
  const std::vector<std::string> expected = {
      "\x04\xB1\xF8\xF1\xD9\xBF\xDA\xC0\xC5??\xC4??\xC3\xB4\xC1\xC2\xB3\xF3\xF2\xE3?\x9C\xFA ok"};
  EXPECT_EQ(snapshot(video, 1), expected);
}

TEST(VtermTextScreen, SequencesCutAnywhereBetweenWritesDrawTheSame) {
  // Everything the filter in front of the library watches, with strings and controls in the
  // way; the screen after one write and after the same bytes in two writes, at every cut.
  const std::string bytes =
      "\x1b[2;38;2;2;8;22mdim\x1b[8:0mhidden\x1b[28m\x1b"
      "7\x1b(0\x0eqq\x1b]0;ti\x1b[8mtle\x07"
      "\x1b[5;5H\x1b[s\x1b)B\x1b[1;9Hx\x1b[u\x1b"
      "8lqk\x1bP\x1b[2m\x1b\\\x0fy\x1b[?1049h"
      "\x1b[?1049l\x1b[3;4r\x1b[?3;1hend\x1b[0;2;8m\x1b[22;28mok\x18\x1b[2\x1a\x1b[99m!";
  VtermTextScreen whole;
  whole.writeTerminalBytes(bytes);
  const auto same = [&](const VtermTextScreen& other) {
    for (int row = 1; row <= TextScreen::kRows; ++row) {
      for (int col = 1; col <= TextScreen::kColumns; ++col) {
        const TextCell a = whole.cell(row, col), b = other.cell(row, col);
        if (a.code != b.code || a.fg != b.fg || a.bg != b.bg || a.style != b.style) return false;
      }
    }
    return whole.cursorRow() == other.cursorRow() && whole.cursorColumn() == other.cursorColumn();
  };
  for (std::size_t cut = 1; cut < bytes.size(); ++cut) {
    VtermTextScreen split;
    split.writeTerminalBytes(bytes.substr(0, cut));
    split.writeTerminalBytes(bytes.substr(cut));
    EXPECT_TRUE(same(split)) << "cut at " << cut;
  }
}

TEST(VtermTextScreen, SwitchingTheColumnModeClearsAndHomes) {
  VtermTextScreen screen;
  screen.writeTerminalBytes("\x1b[5;20rtext\x1b[10;10H\x1b[?3h");
  EXPECT_EQ(screen.cell(1, 1).code, ' ');
  EXPECT_EQ(screen.cursorRow(), 1);
  EXPECT_EQ(screen.cursorColumn(), 1);
  // The margins went with it: a line feed on row 20 moves on to 21.
  screen.writeTerminalBytes("\x1b[20;1Ha\n");
  EXPECT_EQ(screen.cursorRow(), 21);
  screen.writeTerminalBytes("more\x1b[?3l");
  EXPECT_EQ(screen.cell(21, 2).code, ' ');
  EXPECT_EQ(screen.cursorRow(), 1);
}

}  // namespace
}  // namespace vant::pc
