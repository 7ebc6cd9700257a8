#include "pc/terminal/VtermTextScreen.h"

#include <gtest/gtest.h>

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
  EXPECT_EQ(screen.cell(1, 5).fg, 1);  // nearest: blue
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

}  // namespace
}  // namespace vant::pc
