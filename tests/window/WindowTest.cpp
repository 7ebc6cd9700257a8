// vant in a real window on an X server of the test's own, driven as a user would.
#include <gtest/gtest.h>
#include <png.h>

#include <fstream>
#include <sstream>

#include "../unit/ScratchFolder.h"
#include "XvfbSession.h"
#include "XwdImage.h"
#include "common/files/LineForms.h"
#include "common/forms/LinePassword.h"
#include "pc/video/Palette.h"

namespace vant {
namespace {

using namespace std::chrono_literals;

// Decodes a PNG with libpng's simplified API as 8-bit RGB and packs each pixel as 0xRRGGBB, so
// (255, 128, 0) becomes 0xFF8000. On any failure it returns an empty vector and leaves width and
// height untouched.
std::vector<std::uint32_t> readPngRgb(const std::string& file, int& width, int& height) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, file.c_str())) return {};
  image.format = PNG_FORMAT_RGB;
  std::vector<png_byte> rgb(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) return {};
  width = static_cast<int>(image.width);
  height = static_cast<int>(image.height);
  // The pixel count is computed in size_t, so width times height is not multiplied as int.
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height);
  for (std::size_t i = 0; i < pixels.size(); ++i) {
    pixels[i] =
        std::uint32_t{rgb[3 * i]} << 16 | std::uint32_t{rgb[3 * i + 1]} << 8 | rgb[3 * i + 2];
  }
  return pixels;
}

// Reads the whole file as bytes; a file that cannot be opened yields an empty string.
std::string fileText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// How many pixels of the window differ from the snap, scaled up by the window's factor.
long differingPixels(const testing::XwdImage& shot, const std::vector<std::uint32_t>& snap, int w,
                     int h) {
  // The integer width ratio is the scale: a 1280-wide shot against a 640-wide snap gives 2, and
  // shot pixel (x, y) is compared with snap pixel (x/2, y/2). A shot narrower than the snap, or
  // too short for it at that scale, returns -1. Only the top-left w*scale by h*scale area is
  // compared.
  const int scale = shot.width / w;
  if (scale < 1 || shot.height / scale < h) return -1;
  long differ = 0;
  for (int y = 0; y < h * scale; ++y) {
    for (int x = 0; x < w * scale; ++x)
      differ += shot.at(x, y) != snap[(y / scale) * w + x / scale];
  }
  return differ;
}

TEST(Window, GateInAWindowLooksLikeItsSnapAndAnswersTypedPassword) {
  for (const char* tool : {"Xvfb", "xdotool", "xwd"}) {
    if (!testing::onPath(tool)) GTEST_SKIP() << tool << " is not installed";
  }
  files::testing::ScratchFolder folder;
  const auto install = folder.path() / "inst";
  std::filesystem::create_directories(install);
  // The request comes from the same encoder and record writer the program reads, so typing abc
  // later must answer it.
  const StoredPassword stored = encodeLinePassword("abc", 3);
  const std::string request = files::quotedRecordLine({stored.checkNumber, stored.text});
  std::ofstream(install / "PASSWORD.DAT", std::ios::binary) << request;

  // The headless picture of the same screen.
  const auto snap = folder.path() / "gate.png";
  std::ofstream(folder.path() / "snap.script") << "snap " << snap.string() << "\n";
  // A headless run of the same screen writes the reference PNG that the window is compared with.
  const std::string headless = std::string(VANT_BINARY) + " --headless --install " +
                               install.string() + " --script " +
                               (folder.path() / "snap.script").string() + " ORVLPAS 2>/dev/null";
  ASSERT_EQ(std::system(headless.c_str()), 0);
  int w = 0, h = 0;
  const auto reference = readPngRgb(snap.string(), w, h);
  ASSERT_EQ(w, 640);
  ASSERT_EQ(h, 480);

  testing::XvfbSession x;
  ASSERT_TRUE(x.ready()) << "Xvfb did not start";
  // F12 saves the screen into the pictures folder of user-dirs.dirs: give the run a home of
  // its own, with ~/Pictures there as a decoy.
  std::filesystem::create_directories(folder.path() / "Pictures");
  // Bilder is where user-dirs.dirs points, while Pictures is a decoy that must stay empty.
  std::filesystem::create_directories(folder.path() / "Bilder");
  std::filesystem::create_directories(folder.path() / ".config");
  std::ofstream(folder.path() / ".config/user-dirs.dirs") << "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n";
  // F12 beeps: where there is no sound device, the audio libraries must not say so.
  const auto errors = folder.path() / "stderr.txt";
  // Setting XDG_PICTURES_DIR and XDG_CONFIG_HOME empty keeps the outer environment from steering
  // where F12 saves, leaving the user-dirs.dirs under HOME to decide.
  testing::ChildProcess vant(
      {"sh", "-c",
       "exec " + std::string(VANT_BINARY) + " --install " + install.string() + " ORVLPAS 2>" +
           errors.string()},
      {x.env(), "HOME=" + folder.path().string(), "XDG_PICTURES_DIR=", "XDG_CONFIG_HOME="});
  const std::string xdo = "LC_ALL=C.UTF-8 DISPLAY=" + x.display() + " ";
  const std::string window =
      testing::commandOutput(xdo + "timeout 10 xdotool search --sync --class vant | head -1");
  ASSERT_FALSE(window.empty()) << "no window appeared";
  // The title names the program running in front.
  EXPECT_EQ(testing::commandOutput(xdo + "xdotool getwindowname " + window),
            "Orvaldex VANT \u2014 ORVLPAS");

  // -2 means no shot was read yet, set apart from -1 for a size mismatch. The loop shoots again
  // every 100 ms, for up to 5 s, until the picture matches, since the window may not be drawn at
  // first.
  long differ = -2;
  const auto shotFile = (folder.path() / "shot.xwd").string();
  for (int tries = 0; tries < 50 && differ != 0; ++tries) {
    std::system((xdo + "xwd -silent -id " + window + " > " + shotFile).c_str());
    if (auto shot = testing::XwdImage::read(shotFile))
      differ = differingPixels(*shot, reference, w, h);
    if (differ != 0) std::this_thread::sleep_for(100ms);
  }
  EXPECT_EQ(differ, 0) << "the window's picture is not the snap scaled up";

  // The screenshot has to land in Bilder, as user-dirs.dirs says, and not in ~/Pictures.
  std::system((xdo + "xdotool windowfocus --sync " + window + " key F12").c_str());
  bool saved = false;
  for (int tries = 0; tries < 50 && !saved; ++tries) {
    for (const auto& entry : std::filesystem::directory_iterator(folder.path() / "Bilder")) {
      saved |= entry.path().extension() == ".png";
    }
    if (!saved) std::this_thread::sleep_for(100ms);
  }
  EXPECT_TRUE(saved) << "F12 saved no screenshot";
  EXPECT_TRUE(std::filesystem::is_empty(folder.path() / "Pictures"));

  std::system((xdo + "xdotool windowfocus --sync " + window + " type --delay 30 abc").c_str());
  // No windowfocus here: the focus set by the previous command carries over to Return.
  std::system((xdo + "xdotool key --delay 30 Return").c_str());
  EXPECT_EQ(vant.waitForExit(10s), 0);
  EXPECT_EQ(fileText(install / "PASSWORD.DAT"), "\"YES\"\r\n");
  // Empty standard error shows that the F12 beep left no message from the audio libraries.
  EXPECT_EQ(fileText(errors), "");
}

// Whether a process of that pid still runs (a zombie no longer does).
bool running(const std::string& pid) {
  // The third field of /proc/<pid>/stat is the state letter; a pid with no such file fails the
  // read and counts as not running.
  std::ifstream stat("/proc/" + pid + "/stat");
  std::string self, name, state;
  return stat >> self >> name >> state && state != "Z";
}

TEST(Window, LosingTheWindowEndsTheRunAsASignalWould) {
  for (const char* tool : {"Xvfb", "xdotool"}) {
    if (!testing::onPath(tool)) GTEST_SKIP() << tool << " is not installed";
  }
  // Both ways of losing the window must end the run the same way, with the same message.
  for (const bool serverEnds : {false, true}) {
    SCOPED_TRACE(serverEnds ? "the X server ends" : "the window is killed");
    files::testing::ScratchFolder folder;
    const auto pidFile = folder.path() / "pid";
    const auto errors = folder.path() / "stderr.txt";
    testing::XvfbSession x;
    ASSERT_TRUE(x.ready()) << "Xvfb did not start";
    // A program that ignores the hang-up must still go, killed after its grace.
    const std::string program = "sh -c 'trap \"\" HUP; echo $$ > " + pidFile.string() +
                                ".part; mv " + pidFile.string() + ".part " + pidFile.string() +
                                "; exec sleep 60'";
    // The program is wrapped in double quotes so that vant gets it as one argument.
    testing::ChildProcess vant(
        {"sh", "-c",
         "exec " + std::string(VANT_BINARY) + " --install " + (folder.path() / "inst").string() +
             " \"" + program + "\" 2>" + errors.string()},
        {x.env(), "HOME=" + folder.path().string()});
    const std::string xdo = "DISPLAY=" + x.display() + " ";
    const std::string window =
        testing::commandOutput(xdo + "timeout 10 xdotool search --sync --class vant | head -1");
    ASSERT_FALSE(window.empty()) << "no window appeared";
    // The program writes its pid to a .part file and renames it, so once the file exists it holds
    // the whole pid; the wait is up to 10 s.
    for (int tries = 0; tries < 100 && !std::filesystem::exists(pidFile); ++tries) {
      std::this_thread::sleep_for(100ms);
    }
    const std::string pid = fileText(pidFile);
    ASSERT_FALSE(pid.empty()) << "the program did not start";
    // Stopping the server and killing the window both cut vant's X connection, from opposite
    // sides.
    if (serverEnds)
      x.stop();
    else
      std::system((xdo + "xdotool windowkill " + window).c_str());
    // Losing the window still ends with status 0, and standard error holds exactly one line.
    EXPECT_EQ(vant.waitForExit(10s), 0);
    EXPECT_EQ(fileText(errors), "vant: the window's X connection is lost\n");
    // The pid is cut at its newline, and the program must be gone even though it ignored the
    // hang-up.
    EXPECT_FALSE(running(pid.substr(0, pid.find('\n'))));
  }
}

}  // namespace
}  // namespace vant
