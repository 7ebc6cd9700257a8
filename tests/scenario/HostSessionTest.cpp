/*
 * Scenario tests that run real host commands through runHostProgram on a scripted virtual PC and
 * then inspect the emulated screen. Each test builds a fresh machine on a scratch folder with
 * scriptedMachine. It runs the program inside runScripted, so a script that runs out ends the run
 * instead of hanging. It reads results back as screen text, as text-screen cells or as a captured
 * pixel image. Two helpers read Unifont's hex file directly and turn screen pixels into the same
 * hex form, so glyph checks never pass through the program's own font reader.
 */
#include "pc/host/HostSession.h"

#include <gtest/gtest.h>

#include <fstream>
#include "../unit/ScratchFolder.h"

#include "HeadlessRun.h"
#include "pc/video/RomFonts.h"
#include "pc/video/ScreenImage.h"
#include "pc/video/UnifontPages.h"

namespace vant {
namespace {

using testing::runScripted;
using testing::scriptedMachine;

// Joins every row with a newline so one find can match text anywhere, and the whole screen can be
// printed when an expectation fails.
std::string screenText(const pc::VirtualPc& pc) {
  std::string all;
  for (const std::string& line : pc::readScreenText(pc.video())) all += line + "\n";
  return all;
}

TEST(HostSession, ScriptedKeysReachAProgramWaitingOnItsTerminal) {
  files::testing::ScratchFolder folder;
  // The keys are taken only while the program waits on its terminal. Enter ends the shell's read,
  // so it echoes "got hi" and exits with 3, which runHostProgram passes back.
  auto pc = scriptedMachine("type hi\nkey Enter\n", folder.path());
  pc->video().setTextMode();
  // Starts at -2 so a call that never assigns is told apart from both 3 and the -1 of a program
  // that cannot start.
  int status = -2;
  runScripted([&] {
    status = pc::runHostProgram(*pc, {"sh", "-c", "read x; echo got $x; exit 3"});
  });
  EXPECT_EQ(status, 3);
  EXPECT_NE(screenText(*pc).find("got hi"), std::string::npos) << screenText(*pc);
}

TEST(HostSession, ProgramRunsInTheCurrentDirectoryAndItsColoursShow) {
  files::testing::ScratchFolder folder;
  auto pc = scriptedMachine("", folder.path());
  pc->video().setTextMode();
  runScripted([&] {
    // pwd prints the directory the program runs in. The escape sequence asks for bold yellow on
    // blue before the Y and resets after it.
    pc::runHostProgram(*pc, {"sh", "-c", "pwd; printf '\\033[1;33;44mY\\033[0m\\n'"});
  });
  const std::string text = screenText(*pc);
  EXPECT_NE(text.find(folder.path().string()), std::string::npos) << text;
  // Row 2, column 1: pwd's output fills row 1, so the Y begins the second line. Bold yellow on
  // blue should land as PC colours 14 on 1.
  const pc::TextCell y = pc->video().textScreen().cell(2, 1);
  EXPECT_EQ(y.code, 'Y');
  EXPECT_EQ(y.fg, 14);
  EXPECT_EQ(y.bg, 1);
}

TEST(HostSession, APasteReachesTheProgramBracketedWhenItAskedForThat) {
  files::testing::ScratchFolder folder;
  // The pasted text holds characters outside ASCII; the Enter that follows ends the program's
  // read.
  auto pc = scriptedMachine(
      "paste \xC5\x81\xC3\xB3"
      "d\xC5\xBA!\nkey Enter\n",
      folder.path());
  pc->video().setTextMode();
  runScripted([&] {
    // The program turns on bracketed paste and turns off echo so only its dump shows. It reads one
    // raw line and prints its bytes as hex, so the screen shows exactly what reached its input.
    pc::runHostProgram(*pc, {"sh", "-c",
                             "printf '\\033[?2004h'; stty -echo; IFS= read -r x; "
                             "printf '%s' \"$x\" | od -An -tx1 -w32"});
  });
  // Esc [ 200 ~, the text in UTF-8, Esc [ 201 ~.
  EXPECT_NE(screenText(*pc).find("1b 5b 32 30 30 7e c5 81 c3 b3 64 c5 ba 21 1b 5b 32 30 31 7e"),
            std::string::npos)
      << screenText(*pc);
}

// A glyph's rows as Unifont's hex file gives them (32 or 64 hex digits), read with no help
// from the program's own reader.
std::string unifontHex(char32_t codePoint) {
  // Builds the line prefix, such as "0141:" for 0x141. The substr(5) below drops those five
  // characters and leaves the glyph's hex rows.
  char key[8];
  std::snprintf(key, sizeof key, "%04X:", static_cast<unsigned>(codePoint));
  std::ifstream in(pc::UnifontPages::kDefaultFile);
  for (std::string line; std::getline(in, line);)
    if (line.rfind(key, 0) == 0) return line.substr(5);
  // Empty when the file cannot be read or holds no such glyph.
  return {};
}

// The ink of a run of cells as hex, 16 rows of one byte per cell.
std::string drawnHex(const pc::ScreenImage& image, int row, int column, int cells, int ink) {
  std::string hex;
  char buffer[3];
  // Goes row by row through the 16 pixel rows of one text row. Within each row it takes each cell
  // in turn, so a two-cell glyph gives two bytes per row, as Unifont's 16-pixel-wide rows do.
  for (int y = 0; y < 16; ++y) {
    for (int c = 0; c < cells; ++c) {
      int bits = 0;
      for (int x = 0; x < 8; ++x) {
        // Rows and columns are 1-based and cells are 8 by 16 pixels. Row 1, column 2, y 0, x 0 is
        // pixel index 0 * width + 8.
        const auto at = static_cast<std::size_t>((row - 1) * 16 + y) * image.width +
                        static_cast<std::size_t>((column - 1 + c) * 8 + x);
        // High bit first: the leftmost pixel of a cell is bit 0x80.
        if (image.pixels[at] == ink) bits |= 0x80 >> x;
      }
      std::snprintf(buffer, sizeof buffer, "%02X", bits);
      hex += buffer;
    }
  }
  return hex;
}

TEST(HostSession, EveryCharacterIsDrawnWithItsGlyphAndWideOnesTakeTwoCells) {
  // Stops at once, naming the file and how to install it, when the Unifont file lacks a known wide
  // glyph, instead of letting every pixel check fail on its own.
  ASSERT_FALSE(unifontHex(0x65E5).empty())
      << pc::UnifontPages::kDefaultFile << " is missing: scripts/deps.sh installs unifont";
  files::testing::ScratchFolder folder;
  auto pc = scriptedMachine("", folder.path());
  pc->video().setTextMode();
  runScripted([&] {
    // printf writes the text with no newline, so all of it stays on row 1.
    pc::runHostProgram(*pc, {"printf",
                             "\xC5\x81\xC3\xB3"
                             "d\xC5\xBA \xE2\x82\xAC \xE6\x97\xA5\xE6\x9c\xAC|"});
  });
  const pc::TextScreen& screen = pc->video().textScreen();
  // The PC set keeps its codes; the others are '?' with their character beside.
  struct Expected {
    int column;
    std::uint8_t code;
    char32_t other;
    std::uint8_t style;
  };
  // Columns 5 and 7 hold the two spaces and are not checked. Each wide character takes two
  // columns, marked as left and right halves, which moves the '|' to column 12.
  const Expected cells[] = {
      {1, '?', 0x141, 0},
      {2, 0xA2, 0, 0},
      {3, 'd', 0, 0},
      {4, '?', 0x17A, 0},
      {6, '?', 0x20AC, 0},
      {8, '?', 0x65E5, pc::kWideLeft},
      {9, '?', 0x65E5, pc::kWideRight},
      {10, '?', 0x672C, pc::kWideLeft},
      {11, '?', 0x672C, pc::kWideRight},
      {12, '|', 0, 0},
  };
  for (const Expected& e : cells) {
    SCOPED_TRACE(e.column);
    const pc::TextCell cell = screen.cell(1, e.column);
    EXPECT_EQ(cell.code, e.code);
    EXPECT_EQ(cell.other, e.other);
    EXPECT_EQ(cell.style, e.style);
  }
  // The snap: Unifont's glyphs where the PC set has none, the VGA font's where it has.
  const pc::ScreenImage image = pc::captureScreen(pc->video());
  EXPECT_EQ(drawnHex(image, 1, 1, 1, 7), unifontHex(0x141));
  EXPECT_EQ(drawnHex(image, 1, 4, 1, 7), unifontHex(0x17A));
  EXPECT_EQ(drawnHex(image, 1, 6, 1, 7), unifontHex(0x20AC));
  EXPECT_EQ(drawnHex(image, 1, 8, 2, 7), unifontHex(0x65E5));
  EXPECT_EQ(drawnHex(image, 1, 10, 2, 7), unifontHex(0x672C));
  std::string vgaO;
  // Turns the VGA ROM glyph for 0xA2 into hex the way drawnHex does, one byte per pixel row.
  for (const std::uint8_t bits : pc::rom8x16().glyph(0xA2)) {
    char buffer[3];
    std::snprintf(buffer, sizeof buffer, "%02X", bits);
    vgaO += buffer;
  }
  EXPECT_EQ(drawnHex(image, 1, 2, 1, 7), vgaO);
  // The text snap holds the characters themselves.
  EXPECT_EQ(pc::readScreenUtf8(pc->video())[0], "\u0141\u00F3d\u017A \u20AC \u65E5\u672C|");
}

TEST(HostSession, AProgramThatCannotStartIsReported) {
  files::testing::ScratchFolder folder;
  auto pc = scriptedMachine("", folder.path());
  pc->video().setTextMode();
  // Called outside runScripted. A program that cannot start returns -1 without waiting on the
  // script, and its name shows on the screen.
  EXPECT_EQ(pc::runHostProgram(*pc, {"no-such-program-anywhere"}), -1);
  EXPECT_NE(screenText(*pc).find("no-such-program-anywhere"), std::string::npos);
}

TEST(HostSession, TheEndOfTheScriptHangsUpAWaitingProgram) {
  files::testing::ScratchFolder folder;
  auto pc = scriptedMachine("", folder.path());
  // The empty script ends while sh waits in read. The RunStopped this raises carries status 0, and
  // runScripted returns that.
  const int stopped = runScripted([&] { pc::runHostProgram(*pc, {"sh", "-c", "read x"}); });
  EXPECT_EQ(stopped, 0);
}

}  // namespace
}  // namespace vant
