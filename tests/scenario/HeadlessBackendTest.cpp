/*
 * Checks how the headless backend plays a test script to a program that is polling for input.
 * scriptedMachine builds a virtual PC whose keyboard, mouse, clock and checks are fed from script
 * lines such as type, key, click, wait, expect-file and snap. runScripted runs a body, usually an
 * endless read loop, until the script is used up and returns 0, or 1 if an expectation failed.
 */
#include "pc/backends/headless/HeadlessBackend.h"

#include <gtest/gtest.h>

#include <fstream>

#include "../unit/ScratchFolder.h"
#include "HeadlessRun.h"

namespace vant {
namespace {

using testing::runScripted;
using testing::scriptedMachine;

class HeadlessBackendTest : public ::testing::Test {
 protected:
  files::testing::ScratchFolder folder_;
};

TEST_F(HeadlessBackendTest, KeysComeOneAtATimeAndTheRunEndsAfterTheLast) {
  auto pc = scriptedMachine("type ab\nkey Enter\n", folder_.path());
  std::string got;
  const int status = runScripted([&] {
    // The loop never ends on its own; runScripted stops it once the script is used up. Enter reads
    // back as "\r".
    for (;;) got += pc->readKey();
  });
  EXPECT_EQ(status, 0);
  EXPECT_EQ(got, "ab\r");
}

TEST_F(HeadlessBackendTest, AKeyWaitsForAnEmptyRing) {
  auto pc = scriptedMachine("key x\n", folder_.path());
  // The key pushed by hand is read first; the scripted key waits until the keyboard ring is empty.
  pc->keyboard().push("s");
  std::string got;
  runScripted([&] {
    for (;;) got += pc->readKey();
  });
  EXPECT_EQ(got, "sx");
}

TEST_F(HeadlessBackendTest, AClickIsSeenByExactlyOneMouseRead) {
  auto pc = scriptedMachine("click 100 50\nkey q\n", folder_.path());
  pc->mouse().reset();
  std::vector<int> buttons;
  std::string keys;
  runScripted([&] {
    for (;;) {
      keys += pc->readKey();
      const auto m = pc->readMouse();
      buttons.push_back(m.buttons);
      EXPECT_EQ(m.x, 100);
    }
  });
  EXPECT_EQ(keys, "q");
  // The click is seen exactly once, on the first read, and later reads report no button.
  EXPECT_EQ(std::count(buttons.begin(), buttons.end(), 1), 1);
  EXPECT_EQ(buttons.front(), 1);
}

TEST_F(HeadlessBackendTest, WaitLetsVirtualTimePassWhileTheProgramPolls) {
  auto pc = scriptedMachine("wait 60\nkey q\n", folder_.path());
  const auto before = pc->clock().now();
  runScripted([&] {
    while (pc->readKey() != "q") {
    }
  });
  const auto after = pc->clock().now();
  // Elapsed seconds from minutes and seconds; allowing 61 tolerates one extra tick while the
  // program polls.
  const int elapsed = (after.minute * 60 + after.second) - (before.minute * 60 + before.second);
  EXPECT_GE(elapsed, 60);
  EXPECT_LE(elapsed, 61);
}

TEST_F(HeadlessBackendTest, ExpectFileLooksInTheInstallationIgnoringCase) {
  std::ofstream(folder_.path() / "Config.ifo") << "x";
  // The names are matched against Config.ifo without regard to case.
  auto pass = scriptedMachine("expect-file CONFIG.IFO\nexpect-no-file PAGE1.DAT\n", folder_.path());
  EXPECT_EQ(runScripted([&] {
              for (;;) pass->readKey();
            }),
            0);
  auto fail = scriptedMachine("expect-file PAGE1.DAT\n", folder_.path());
  EXPECT_EQ(runScripted([&] {
              for (;;) fail->readKey();
            }),
            1);
}

TEST_F(HeadlessBackendTest, SnapWritesBothFormsWhenTheProgramWaits) {
  const auto png = folder_.path() / "s.png";
  const auto txt = folder_.path() / "s.txt";
  auto pc =
      scriptedMachine("snap " + png.string() + "\nsnap " + txt.string() + "\n", folder_.path());
  pc->video().setTextMode();
  pc->video().print("HELLO", true);
  runScripted([&] {
    for (;;) pc->readKey();
  });
  std::ifstream in(txt);
  std::string first;
  std::getline(in, first);
  EXPECT_EQ(first, "HELLO");
  std::ifstream image(png, std::ios::binary);
  char magic[4] = {};
  image.read(magic, 4);
  // Checks the three letters after the first byte of the standard PNG signature.
  EXPECT_EQ(std::string(magic + 1, 3), "PNG");
}

}  // namespace
}  // namespace vant
