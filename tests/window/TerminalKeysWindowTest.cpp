// Keys typed into the window reach a Linux program as xterm sends them. (The X server of the
// test keeps its US layout whatever setxkbmap says: AltGr's layouts are tested on a table.)
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "../unit/ScratchFolder.h"
#include "XvfbSession.h"

namespace vant {
namespace {

using namespace std::chrono_literals;

TEST(TerminalKeysWindow, TextAltAndModifiedKeysReachTheProgram) {
  for (const char* tool : {"Xvfb", "xdotool"}) {
    if (!testing::onPath(tool)) GTEST_SKIP() << tool << " is not installed";
  }
  files::testing::ScratchFolder folder;
  const auto install = folder.path() / "inst";
  std::filesystem::create_directories(install);
  const std::string expected =
      "@\xC3\xA9"  // Shift+2, and e acute from a key of its own
      "\x1b"
      "b"                      // Alt+B
      "\x1b[23~"               // F11
      "\x1b[24~"               // F12
      "\x1b[1;5A"              // Ctrl+Up
      "\x1b[1;2D"              // Shift+Left
      "\x1b[5;3~"              // Alt+PgUp
      "\x03"                   // Ctrl+C
      "\x1c"                   // Ctrl+backslash
      "\x1d"                   // Ctrl+]
      + std::string(1, '\0');  // Ctrl+Space
  const auto out = folder.path() / "typed";
  const auto reader = folder.path() / "reader.sh";
  std::ofstream(reader) << "stty raw -echo\ndd bs=1 count=" << expected.size()
                        << " of=\"$1\" 2>/dev/null\n";

  testing::XvfbSession x;
  ASSERT_TRUE(x.ready()) << "Xvfb did not start";
  const std::string xdo = "LC_ALL=C.UTF-8 DISPLAY=" + x.display() + " ";
  testing::ChildProcess vant(
      {VANT_BINARY, "--install", install.string(), "sh", reader.string(), out.string()},
      {x.env(), "HOME=" + folder.path().string()});
  const std::string window =
      testing::commandOutput(xdo + "timeout 10 xdotool search --sync --class vant | head -1");
  ASSERT_FALSE(window.empty()) << "no window appeared";
  // The program is reading its terminal once the window names it.
  for (int tries = 0; tries < 50; ++tries) {
    if (testing::commandOutput(xdo + "xdotool getwindowname " + window).find("sh") !=
        std::string::npos)
      break;
    std::this_thread::sleep_for(100ms);
  }
  std::this_thread::sleep_for(300ms);
  const std::string keys =
      "at eacute alt+b F11 F12 ctrl+Up shift+Left alt+Prior ctrl+c ctrl+backslash "
      "ctrl+bracketright ctrl+space";
  std::system((xdo + "xdotool windowfocus --sync " + window + " key --delay 40 " + keys).c_str());
  EXPECT_EQ(vant.waitForExit(10s), 0);
  std::ifstream in(out, std::ios::binary);
  std::stringstream typed;
  typed << in.rdbuf();
  EXPECT_EQ(typed.str(), expected);
}

TEST(TerminalKeysWindow, ADragCopiesAndShiftInsertPastesItBack) {
  for (const char* tool : {"Xvfb", "xdotool"}) {
    if (!testing::onPath(tool)) GTEST_SKIP() << tool << " is not installed";
  }
  files::testing::ScratchFolder folder;
  const auto install = folder.path() / "inst";
  std::filesystem::create_directories(install);
  const auto out = folder.path() / "pasted";
  const auto program = folder.path() / "program.sh";
  std::ofstream(program) << "printf 'hello world\\n'\nstty raw -echo\n"
                            "dd bs=1 count=5 of=\"$1\" 2>/dev/null\n";

  testing::XvfbSession x;
  ASSERT_TRUE(x.ready()) << "Xvfb did not start";
  const std::string xdo = "LC_ALL=C.UTF-8 DISPLAY=" + x.display() + " ";
  testing::ChildProcess vant(
      {VANT_BINARY, "--install", install.string(), "sh", program.string(), out.string()},
      {x.env(), "HOME=" + folder.path().string()});
  const std::string window =
      testing::commandOutput(xdo + "timeout 10 xdotool search --sync --class vant | head -1");
  ASSERT_FALSE(window.empty()) << "no window appeared";
  std::this_thread::sleep_for(1s);
  // The text screen's 640 x 400 sit in the middle of the window's 640 x 480, scaled.
  const std::string geometry =
      testing::commandOutput(xdo + "xdotool getwindowgeometry --shell " + window);
  const auto width = std::stoi(geometry.substr(geometry.find("WIDTH=") + 6));
  const int scale = std::max(1, width / 640);
  const auto at = [&](int row, int column) {
    return std::to_string(((column - 1) * 8 + 4) * scale) + " " +
           std::to_string((40 + (row - 1) * 16 + 8) * scale);
  };
  // The program's line is the screen's first: drag over "hello".
  std::system((xdo + "xdotool windowfocus --sync " + window + " mousemove --window " + window +
               " " + at(1, 1) + " mousedown 1 mousemove --window " + window + " " + at(1, 5) +
               " sleep 0.2 mouseup 1 sleep 0.3 key shift+Insert")
                  .c_str());
  EXPECT_EQ(vant.waitForExit(10s), 0);
  std::ifstream in(out, std::ios::binary);
  std::stringstream pasted;
  pasted << in.rdbuf();
  EXPECT_EQ(pasted.str(), "hello");
}

}  // namespace
}  // namespace vant
