#include "pc/video/Video.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "TestMachine.h"
#include "pc/terminal/VtermTextScreen.h"
#include "pc/video/ScreenImage.h"

namespace vant::pc {
namespace {

using vant::testing::countColour;
using vant::testing::textAt;

class VideoTest : public ::testing::Test {
 protected:
  VideoTest() : video(std::make_unique<VtermTextScreen>()) {}
  std::vector<std::string> lines() { return readScreenText(video); }
  Video video;
};

TEST_F(VideoTest, GraphicsScreenStartsClearWithTheCursorHome) {
  video.setGraphicsMode();
  video.framebuffer().fillRect(0, 0, 639, 479, 6);
  video.setTextPosition(9, 9);
  video.setGraphicsMode();
  EXPECT_EQ(countColour(video.framebuffer(), 0, 0, 639, 479, 0), 640 * 480);
  video.print("a", false);
  video.framebuffer().fillRect(100, 100, 200, 200, 6);
  video.setTextPosition(9, 9);
  video.clearScreen();
  video.print("b", false);
  EXPECT_EQ(lines()[0], "b");
  EXPECT_EQ(countColour(video.framebuffer(), 0, 0, 639, 479, 6), 0);
}

// Printed text goes to the cursor's cell in the text colour on black; the cursor moves on,
// to the next row after a line end or past column 80.
TEST_F(VideoTest, GraphicsPrintFollowsTheCursor) {
  video.setGraphicsMode();
  video.setTextColour(14);
  video.setTextPosition(3, 5);
  video.print("Hi", false);
  video.print("!", true);
  video.print("next", false);
  video.setTextPosition(10, 78);
  video.print("wrap", false);
  const auto got = lines();
  EXPECT_EQ(got[2], "    Hi!");
  EXPECT_EQ(got[3], "next");
  EXPECT_EQ(got[9], std::string(77, ' ') + "wra");
  EXPECT_EQ(got[10], "p");
  EXPECT_EQ(textAt(video.framebuffer(), 32, 32, 3, 14, 0), "Hi!");
}

TEST_F(VideoTest, TextScreenWrapsScrollsAndClearsInItsBackground) {
  TextScreen& text = video.textScreen();
  video.setTextMode();
  video.setTextColour(14, 1);
  video.setTextPosition(25, 79);
  video.print("xyz", true);
  // Both the wrap and the line end scroll the last row up.
  EXPECT_EQ(lines()[22], std::string(78, ' ') + "xy");
  EXPECT_EQ(lines()[23], "z");
  EXPECT_EQ(lines()[24], "");
  EXPECT_EQ(text.cursorRow(), 25);
  EXPECT_EQ(text.cursorColumn(), 1);
  EXPECT_EQ(text.cell(23, 80).fg, 14);
  EXPECT_EQ(text.cell(23, 80).bg, 1);

  video.setTextColour(7, 12);  // a bright background loses its blink bit
  video.clearScreen();
  EXPECT_EQ(text.cell(1, 1).code, ' ');
  EXPECT_EQ(text.cell(25, 80).bg, 4);
  EXPECT_EQ(text.cursorRow(), 1);
  EXPECT_EQ(text.cursorColumn(), 1);
}

}  // namespace
}  // namespace vant::pc
