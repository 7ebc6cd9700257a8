// The pieces every screen shares: buttons, the choice wait, the pointer and the tail check.
#include <gtest/gtest.h>

#include <algorithm>

#include "../unit/ScratchFolder.h"
#include "../unit/TestMachine.h"
#include "HeadlessRun.h"
#include "common/forms/ChoiceWait.h"
#include "common/machine/CommandTail.h"
#include "common/machine/Keys.h"
#include "common/screen/Button.h"
#include "common/screen/DRAWVGA.h"
#include "common/screen/ScreenOps.h"
#include "common/screen/TextDraw.h"
#include "pc/video/ScreenImage.h"

namespace vant {
namespace {

// Box from 100,100 to 160,130 with caption Ok at 110,110. Its hot box covers x 110 to 117 and y
// 119 to 121 in colour 1.
constexpr Button kOk{.x1 = 100,
                     .y1 = 100,
                     .x2 = 160,
                     .y2 = 130,
                     .light = 10,
                     .dark = 8,
                     .fill = 2,
                     .outline = 0,
                     .caption = "Ok",
                     .captionX = 110,
                     .captionY = 110,
                     .hot = {110, 119, 117, 121, 1}};

TEST(Button, PressedSwapsTheEdgesAndTakesTheLightColourForItsCaption) {
  testing::TestMachine m;
  testing::TestMachine reference;
  // The reference is drawn with dark 8 and light 10 passed in swapped order, and the caption in
  // colour 10. A pressed button must match it pixel for pixel.
  DRAWVGA(reference.fb(), 100, 100, 160, 130, 8, 10, 2, 0, -1);
  int x = 110, y = 110;
  TEXT8X8(reference.fb(), "Ok", x, y, 8, 0, 10);
  kOk.drawPressed(m.fb());
  EXPECT_TRUE(std::ranges::equal(m.fb().pixels(), reference.fb().pixels()));

  kOk.drawRaised(m.fb());
  // The hot box spans 8 columns (110 to 117) and 3 rows (119 to 121), which gives 24 pixels of
  // colour 1.
  EXPECT_EQ(testing::countColour(m.fb(), 110, 119, 117, 121, 1), 8 * 3) << "the hot-letter box";
  EXPECT_EQ(testing::countColour(m.fb(), 110, 110, 125, 117, 10), 0) << "a black caption";
}

class ChoiceWaitTest : public ::testing::Test {
 protected:
  std::string wait(std::string_view script) {
    machine_ = testing::scriptedMachine(script, folder_.path());
    pointer_.reset(*machine_);
    std::string key = "<none>";
    const ClickKey clicks[] = {{kOk.area(), "O"}};
    testing::runScripted([&] {
      key = waitForChoice(*machine_, pointer_, clicks, {"O", key::kEscKey});
    });
    return key;
  }
  files::testing::ScratchFolder folder_;
  std::unique_ptr<pc::VirtualPc> machine_;
  MousePointer pointer_;
};

TEST_F(ChoiceWaitTest, AcceptsKeysUpperCasedAndStrictLeftClicks) {
  EXPECT_EQ(wait("key x\nkey o\n"), "O");
  EXPECT_EQ(wait("key Esc\n"), key::kEscKey);
  EXPECT_EQ(wait("click 101 101\n"), "O");
  // Edges are outside; another button, or two at once, is no click.
  EXPECT_EQ(wait("click 100 110\nclick 130 130\nclick 120 110 right\n"), "<none>");
}

TEST(MousePointer, HidingOrShowingTwiceKeepsTheDriverInStep) {
  testing::TestMachine m;
  MousePointer pointer;
  // A hide before reset has no pointer to hide. The test then checks that repeated shows and hides
  // leave the driver visible.
  pointer.hide(m.pc);  // before a reset: nothing to hide
  ASSERT_TRUE(pointer.reset(m.pc));
  pointer.show(m.pc);
  pointer.show(m.pc);
  EXPECT_TRUE(m.pc.mouse().pointerVisible());
  pointer.hide(m.pc);
  pointer.hide(m.pc);
  pointer.show(m.pc);
  EXPECT_TRUE(m.pc.mouse().pointerVisible()) << "one show undoes two hides";
}

TEST(CommandTail, OnlyTwoPointZeroRuns) {
  files::testing::ScratchFolder folder;
  // Only " 2.0" and "2.0" start a module. Every other tail refuses and puts the message on row 0.
  for (const char* tail : {" 2.0", "2.0"}) {
    auto machine = testing::scriptedMachine("", folder.path());
    EXPECT_TRUE(startedByMenu(*machine, tail)) << tail;
  }
  for (const char* tail : {"", " 2.00", " 1.0", " 2.0 x"}) {
    auto machine = testing::scriptedMachine("key Enter\n", folder.path());
    bool started = true;
    testing::runScripted([&] { started = startedByMenu(*machine, tail); });
    EXPECT_FALSE(started) << tail;
    EXPECT_EQ(pc::readScreenText(machine->video())[0],
              "This module runs only as part of Orvaldex VANT (tm)  V2.0");
  }
}

}  // namespace
}  // namespace vant
