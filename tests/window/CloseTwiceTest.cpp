// Closing the window while a Linux program runs: the first close asks in the title, the
// second ends the run and the program.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "../unit/ScratchFolder.h"
#include "XvfbSession.h"

// Last: its macros (None, Bool) would break the headers above.
#include <X11/Xlib.h>

namespace vant {
namespace {

using namespace std::chrono_literals;

// What a window manager sends when the user clicks the window's close button.
void requestClose(const std::string& display, const std::string& window) {
  Display* x = XOpenDisplay(display.c_str());
  ASSERT_NE(x, nullptr);
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = std::stoul(window);
  event.xclient.message_type = XInternAtom(x, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(x, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  XSendEvent(x, event.xclient.window, False, NoEventMask, &event);
  XCloseDisplay(x);
}

std::string fileText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Whether a process of that pid still runs (a zombie no longer does).
bool running(const std::string& pid) {
  std::ifstream stat("/proc/" + pid + "/stat");
  std::string self, name, state;
  return stat >> self >> name >> state && state != "Z";
}

TEST(Window, ClosingWhileALinuxProgramRunsAsksFirstThenEndsIt) {
  for (const char* tool : {"Xvfb", "xdotool"}) {
    if (!testing::onPath(tool)) GTEST_SKIP() << tool << " is not installed";
  }
  files::testing::ScratchFolder folder;
  const auto pidFile = folder.path() / "pid";
  testing::XvfbSession x;
  ASSERT_TRUE(x.ready()) << "Xvfb did not start";
  const std::string program = "sh -c 'echo $$ > " + pidFile.string() + ".part; mv " +
                              pidFile.string() + ".part " + pidFile.string() + "; exec sleep 60'";
  testing::ChildProcess vant({VANT_BINARY, "--install", (folder.path() / "inst").string(), program},
                             {x.env(), "HOME=" + folder.path().string()});
  const std::string xdo = "LC_ALL=C.UTF-8 DISPLAY=" + x.display() + " ";
  const std::string window =
      testing::commandOutput(xdo + "timeout 10 xdotool search --sync --class vant | head -1");
  ASSERT_FALSE(window.empty()) << "no window appeared";
  for (int tries = 0; tries < 100 && !std::filesystem::exists(pidFile); ++tries)
    std::this_thread::sleep_for(100ms);
  const std::string pid = fileText(pidFile);
  ASSERT_FALSE(pid.empty()) << "the program did not start";

  requestClose(x.display(), window);
  std::string title;
  for (int tries = 0; tries < 50 && title != "Close again to end sh"; ++tries) {
    std::this_thread::sleep_for(100ms);
    title = testing::commandOutput(xdo + "xdotool getwindowname " + window);
  }
  EXPECT_EQ(title, "Close again to end sh");
  EXPECT_EQ(vant.waitForExit(300ms), -1) << "the first close ended the run";

  requestClose(x.display(), window);
  EXPECT_EQ(vant.waitForExit(10s), 0);
  EXPECT_FALSE(running(pid.substr(0, pid.find('\n')))) << "the program outlived the run";
}

}  // namespace
}  // namespace vant
