// The interpreter's prompt and Linux programs on the text screen, through the vant command.
#include <gtest/gtest.h>
#include <png.h>
#include <sys/wait.h>

#include <fstream>
#include <sstream>
#include <thread>

#include "../unit/ScratchFolder.h"

namespace vant {
namespace {

class ConsoleTest : public ::testing::Test {
 protected:
  // Runs vant's own prompt (COMMAND) under the script; the exit status.
  int runPrompt(const std::string& script) {
    const auto file = folder_.path() / "script.txt";
    std::ofstream(file) << script;
    // The fixed 20 s timeout bounds each run. stderr is discarded, and stdin is /dev/null, so the
    // script alone supplies the keys.
    const std::string command = std::string(VANT_BINARY) + " --headless --timeout 20 --install " +
                                (folder_.path() / "inst").string() + " --script " + file.string() +
                                " COMMAND 2>/dev/null </dev/null";
    const int raw = std::system(command.c_str());
    // A run ended by a signal gives -1, which matches no expected status.
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  }
  // The script's snap command writes screen images and text into the scratch folder.
  std::string snapPath(const std::string& name) const { return (folder_.path() / name).string(); }
  std::string text(const std::string& name) const {
    std::ifstream in(snapPath(name));
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
  }

  files::testing::ScratchFolder folder_;
};

TEST_F(ConsoleTest, HostCommandOutputShowsOnTheTextScreen) {
  EXPECT_EQ(
      runPrompt("type printf 'hello from linux\\n'\nkey Enter\nsnap " + snapPath("a.txt") + "\n"),
      0);
  // The newline before the text shows the output on a row of its own, below the command line.
  EXPECT_NE(text("a.txt").find("\nhello from linux\n"), std::string::npos) << text("a.txt");
}

TEST_F(ConsoleTest, PauseWaitsForTheScriptedKey) {
  EXPECT_EQ(runPrompt("type pause\nkey Enter\nsnap " + snapPath("a.txt") +
                      "\nkey x\ntype echo after\nkey Enter\nsnap " + snapPath("b.txt") + "\n"),
            0);
  EXPECT_NE(text("a.txt").find("Press any key to continue . . ."), std::string::npos)
      << text("a.txt");
  // The first snap is taken while PAUSE still waits, so the later echo has not run yet.
  EXPECT_EQ(text("a.txt").find("after"), std::string::npos);
  EXPECT_NE(text("b.txt").find("\nafter\n"), std::string::npos) << text("b.txt");
}

TEST_F(ConsoleTest, AHostProgramReadsTheScriptedKeys) {
  EXPECT_EQ(runPrompt("type sh -c 'read x; echo got $x'\nkey Enter\ntype hi\nkey Enter\nsnap " +
                      snapPath("a.txt") + "\n"),
            0);
  EXPECT_NE(text("a.txt").find("\ngot hi\n"), std::string::npos) << text("a.txt");
}

TEST_F(ConsoleTest, FullScreenColoursAndBoxCharactersReachTheSnap) {
  // Clear, then yellow on blue line drawing at row 5, column 10.
  const std::string draw =
      "printf '\\033[2J\\033[5;10H\\033[1;33;44m\\033(0lqqk\\033(B\\033[0m\\033[20;1H'";
  EXPECT_EQ(runPrompt("type " + draw + "\nkey Enter\nsnap " + snapPath("a.png") + "\nsnap " +
                      snapPath("a.txt") + "\n"),
            0);
  std::istringstream lines(text("a.txt"));
  std::string line;
  // After five getline calls, line holds row 5.
  for (int row = 1; row <= 5; ++row) std::getline(lines, line);
  // Column 10 is 1-based, so nine blanks come before the corner.
  EXPECT_EQ(line, std::string(9, ' ') + "\u250C\u2500\u2500\u2510");

  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  ASSERT_TRUE(png_image_begin_read_from_file(&image, snapPath("a.png").c_str()));
  image.format = PNG_FORMAT_RGB;
  std::vector<png_byte> rgb(PNG_IMAGE_SIZE(image));
  ASSERT_TRUE(png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr));
  ASSERT_EQ(image.width, 640u);
  ASSERT_EQ(image.height, 400u);
  // The horizontal line's cell (row 5, column 11): yellow ink across its middle, blue above.
  const auto pixel = [&](int x, int y) {
    // Pixels are three bytes each, row after row, and are packed here as 0xRRGGBB.
    const png_byte* p = &rgb[(static_cast<std::size_t>(y) * image.width + x) * 3];
    return (p[0] << 16) | (p[1] << 8) | p[2];
  };
  // With 8×16-pixel cells, the 640×400 image is 80×25 cells. Row 5, column 11 starts at x 80 and y
  // 64.
  const int cellX = 10 * 8, cellY = 4 * 16;
  EXPECT_EQ(pixel(cellX + 3, cellY + 1), 0x0000AA);
  bool yellow = false;
  // Which pixel row holds the line's ink is not assumed, so the whole cell height is scanned.
  for (int y = cellY; y < cellY + 16; ++y) yellow |= pixel(cellX + 3, y) == 0xFFFF55;
  EXPECT_TRUE(yellow);
}

TEST_F(ConsoleTest, AStopSignalEndsVantAndTheProgramItStarted) {
  const auto file = folder_.path() / "wait.txt";
  std::ofstream(file) << "wait 60\n";
  // A sleep of its own length, to be found by its command line alone.
  const std::string sleep = "sleep 600." + std::to_string(getpid());
  const std::string command = std::string(VANT_BINARY) + " --headless --install " +
                              (folder_.path() / "inst").string() + " --script " + file.string() +
                              " \"sh -c 'trap \\\"\\\" HUP TERM; " + sleep +
                              "'\" 2>/dev/null </dev/null";
  const pid_t pid = fork();
  if (pid == 0) {
    // exec makes the child shell become vant, so pid is vant's own process.
    execl("/bin/sh", "sh", "-c", ("exec " + command).c_str(), nullptr);
    _exit(127);
  }
  const auto running = [&] {
    // The anchored pattern matches only a command line that is exactly this sleep.
    return std::system(("pgrep -f '^" + sleep + "$' >/dev/null").c_str()) == 0;
  };
  // vant is given up to 200 × 20 ms, about 4 s, to start the sleep.
  for (int i = 0; i < 200 && !running(); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  ASSERT_TRUE(running());
  kill(pid, SIGTERM);
  int status = 0;
  waitpid(pid, &status, 0);
  EXPECT_TRUE(WIFEXITED(status));
  // 128 + SIGTERM is 143.
  EXPECT_EQ(WEXITSTATUS(status), 128 + SIGTERM);
  EXPECT_FALSE(running());
}

}  // namespace
}  // namespace vant
