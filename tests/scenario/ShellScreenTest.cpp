// The menu's main screen, pixel by pixel where its frames, bars and captions are fixed.
#include <gtest/gtest.h>

#include "HeadlessRun.h"
#include "ShellRun.h"
#include "common/files/ModeFile.h"
#include "common/files/ModuleFile.h"
#include "pc/video/RomFonts.h"
#include "pc/video/ScreenImage.h"
#include "shell/Orvlmnu.h"

namespace vant {
namespace {

using testing::ShellRun;
using testing::showsCells;
using testing::showsTallText;
using testing::SnapImage;

struct Pixel {
  int x, y, colour;
  const char* what;
};

// The same in both views. Rows 1 and 2 of the panel hold an entry and nothing, in either view.
constexpr Pixel kCommonPixels[] = {
    {9, 10, 11, "frame top left, light"},
    {625, 10, 8, "frame top right, dark over light"},
    {9, 460, 8, "frame bottom left, dark over light"},
    {625, 460, 8, "frame bottom right"},
    {11, 12, 11, "frame, third light line"},
    {12, 13, 9, "frame fill"},
    {628, 100, 0, "frame shadow on the right"},
    {635, 100, 1, "background beyond the shadow"},
    {20, 463, 0, "frame shadow below"},
    {12, 463, 1, "shadow below starts 6 pixels in"},
    {26, 21, 8, "top bar, dark top left"},
    {602, 44, 11, "top bar, light bottom right"},
    {488, 68, 15, "PgUp button raised"},
    {569, 87, 8, "PgDn button raised"},
    {312, 112, 15, "row 1 raised: top"},
    {312, 120, 15, "row 1 raised: left"},
    {587, 120, 8, "row 1 raised: right, inner"},
    {588, 120, 8, "row 1 raised: right"},
    {450, 126, 8, "row 1 raised: bottom, inner"},
    {450, 127, 8, "row 1 raised: bottom"},
    {580, 118, 7, "row 1 fill"},
    {312, 128, 8, "row 2 flat: top"},
    {312, 136, 7, "row 2 flat: left"},
    {588, 136, 7, "row 2 flat: right"},
    {450, 143, 7, "row 2 flat: bottom"},
    {40, 272, 15, "F6 bar raised: top"},
    {40, 280, 15, "F6 bar raised: left"},
    {267, 280, 8, "F6 bar raised: right"},
    {150, 287, 8, "F6 bar raised: bottom"},
    {40, 192, 8, "F1 bar flat: top"},
    {40, 200, 7, "F1 bar flat: left"},
    {267, 200, 7, "F1 bar flat: right"},
    {150, 207, 7, "F1 bar flat: bottom"},
};

using ShellScreenTest = ShellRun;

TEST_F(ShellScreenTest, MainScreenInTitlesAndPageMode) {
  writePage(1, "Work", {app("Editor", "true", "N")});
  struct Case {
    std::string name;
    bool pageMode;
    std::string heading;  // in the page header
    int headingX, headingStep;
    int rowNumberInk;
    int hotKeyMark;  // under the T of Titles: inactive buttons in titles mode
  };
  const Case cases[] = {
      {"titles mode", false, "Page Titles", 315, 9, 1, 15},
      {"page mode", true, "Work", 312, 8, 4, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    files::deleteOpeningPage(install());
    if (c.pageMode) files::writeOpeningPage(install(), "1");
    // The clock comes with the first pass of the selection loop, after its first key poll.
    const auto r = run({snap("main.png"), "key x", snap("clock.png")});
    EXPECT_EQ(r.status, 0) << r.errors;
    const SnapImage screen = snapImage("main.png");
    ASSERT_TRUE(screen.isGraphics());
    EXPECT_TRUE(showsCells(screen, "Time: ", 66, 24, 15, 1));
    // The blank after "Date:" lies partly under the date, drawn after it.
    EXPECT_TRUE(showsCells(screen, "Date:", 235, 24, 15, 1));
    EXPECT_TRUE(showsCells(screen, "Saturday, December 12th, 2026", 280, 24, 7, 1));
    EXPECT_TRUE(showsCells(snapImage("clock.png"), "10:00:0", 109, 25, 7, 1));
    for (const Pixel& p : kCommonPixels) {
      EXPECT_EQ(screen.at(p.x, p.y), p.colour) << p.what << " (" << p.x << "," << p.y << ")";
    }
    // Page 1, or titles screen 1: the same number in the same place.
    EXPECT_TRUE(showsTallText(screen, "1", 576, 70, 9, 14, 0));
    EXPECT_TRUE(showsTallText(screen, c.heading, c.headingX, 70, c.headingStep, 15, 0));
    EXPECT_EQ(screen.inkIn(318, 116, 325, 123, 7), std::set<int>{c.rowNumberInk});
    EXPECT_EQ(screen.inkIn(50, 164, 97, 171, 7), std::set<int>{c.pageMode ? 0 : 15});
    EXPECT_EQ(screen.at(53, 173), c.hotKeyMark);
    EXPECT_EQ(screen.inkIn(50, 196, 65, 203, 7), std::set<int>{4}) << "F1 caption";
    EXPECT_EQ(screen.inkIn(242, 125, 257, 140, 7), std::set<int>{1}) << "empty Choice field";
  }
}

TEST_F(ShellScreenTest, LogoLinesComeFromTheirFileCutTo22) {
  std::ofstream(install() / "ORVLLOGO.IFO", std::ios::binary)
      << "Acme Widgets, Incorporated\r\nCall \"Sam\" 555-0100\r\n";
  const auto r = run({snap("main.png")});
  EXPECT_EQ(r.status, 0) << r.errors;
  const SnapImage screen = snapImage("main.png");
  EXPECT_TRUE(showsTallText(screen, "Acme Widgets, Incorpor", 52, 370, 9, 12, 0));
  EXPECT_TRUE(showsTallText(screen, "Call \"Sam\" 555-0100", 52, 390, 9, 15, 0));
  EXPECT_EQ(screen.inkIn(52, 410, 250, 425, 0), std::set<int>{}) << "third line blank";
}

TEST_F(ShellScreenTest, FunctionKeyBarStandsOutOnlyWithALabel) {
  struct Case {
    std::string file;  // in the installation directory
    int key;
    bool raised;
  };
  const Case cases[] = {
      {"", 3, false},           {"orvlphon.exe", 3, true}, {"ORVLUTIL.EXE", 5, true},
      {"MODULE1.DAT", 1, true}, {"MODULE4.DAT", 4, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    for (const auto& entry : std::filesystem::directory_iterator(install())) {
      const std::string name = entry.path().filename().string();
      if (name.starts_with("MODULE") || name.ends_with(".exe") || name.ends_with(".EXE")) {
        std::filesystem::remove(entry.path());
      }
    }
    if (c.file.starts_with("MODULE")) {
      files::writeIconApp(install(), c.file[6] - '0', {"Mail", "C", "", "true"});
    } else if (!c.file.empty()) {
      std::ofstream(install() / c.file) << "MZ";
    }
    const auto r = run({snap("main.png")});
    EXPECT_EQ(r.status, 0) << r.errors;
    const SnapImage screen = snapImage("main.png");
    const int top = 176 + 16 * c.key;
    EXPECT_EQ(screen.at(40, top), c.raised ? 15 : 8);
    EXPECT_EQ(screen.at(40, top + 8), c.raised ? 15 : 7);
    EXPECT_EQ(screen.at(267, top + 8), c.raised ? 8 : 7);
  }
}

TEST(ShellBannerTest, FreshStartShowsTheBannerWhileTheTreeIsUpdated) {
  // The banner lasts only while the tree is scanned, with no input wait for a snap; a start
  // without CONFIG.IFO ends on it, with its message on top.
  files::testing::ScratchFolder folder;
  const auto font = pc::shippedBannerFontImage();
  std::ofstream(folder.path() / "orvlfont.ifo", std::ios::binary)
      .write(reinterpret_cast<const char*>(font.data()), static_cast<std::streamsize>(font.size()));
  auto machine = testing::scriptedMachine("", folder.path());
  EXPECT_EQ(testing::runScripted([&] { shell::Orvlmnu(*machine).run(""); }), 0);

  // The message is repeated on the text screen for the prompt; the banner stays in the
  // graphics memory.
  const auto pixels = machine->video().framebuffer().pixels();
  const SnapImage banner{pc::Framebuffer::kWidth, pc::Framebuffer::kHeight,
                         std::vector<std::uint8_t>(pixels.begin(), pixels.end())};
  constexpr Pixel kPixels[] = {
      {630, 10, 1, "outer box, top right"},
      {16, 300, 0, "outer box outline"},
      {20, 300, 8, "outer box fill"},
      {41, 200, 12, "red box, left edge"},
      {428, 200, 8, "red box, right edge"},
      {60, 290, 6, "red box fill"},
      {431, 200, 0, "red box shadow"},
      {70, 110, 15, "white box, top left"},
      {570, 190, 8, "white box, bottom right"},
      {560, 180, 7, "white box fill"},
      {78, 225, 0, "upper bar, before its line"},
      {150, 225, 12, "upper bar line"},
      {150, 259, 12, "lower bar line"},
      {254, 214, 15, "name box, top left"},
      {300, 220, 12, "name box outline"},
  };
  for (const Pixel& p : kPixels) {
    EXPECT_EQ(banner.at(p.x, p.y), p.colour) << p.what << " (" << p.x << "," << p.y << ")";
  }
  EXPECT_TRUE(showsTallText(banner, "(TM)", 374, 210, 10, 0, 6));
  EXPECT_TRUE(
      showsTallText(banner, "Updating Directory Tree File.   Please WAIT !!", 90, 436, 10, 15, 8));
  // The banner-font lines, each drawn twice a pixel apart.
  EXPECT_EQ(banner.inkIn(112, 120, 420, 137, 7), (std::set<int>{0, 8}));
  EXPECT_EQ(banner.inkIn(112, 150, 420, 167, 7), std::set<int>{4});
  EXPECT_EQ(banner.inkIn(80, 228, 239, 245, 6), std::set<int>{15});
  EXPECT_EQ(banner.inkIn(270, 228, 345, 245, 0), std::set<int>{14});
  EXPECT_EQ(banner.inkIn(484, 231, 553, 248, 8), std::set<int>{2});
  // The maker's lines in the 8 x 14 font.
  EXPECT_EQ(banner.inkIn(280, 320, 600, 333, 8), std::set<int>{7});
  EXPECT_EQ(banner.inkIn(280, 350, 600, 393, 8), std::set<int>{3});
  EXPECT_EQ(banner.inkIn(280, 395, 600, 408, 8), std::set<int>{2});
  EXPECT_TRUE(pc::readScreenText(machine->video())[0].starts_with(
      " Cannot find CONFIG.IFO file.      Program shutdown."));
}

}  // namespace
}  // namespace vant
