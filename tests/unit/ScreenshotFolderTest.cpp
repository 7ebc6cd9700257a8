#include "pc/backends/sdl/ScreenshotFolder.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>

#include "ScratchFolder.h"

namespace vant::pc {
namespace {

TEST(ScreenshotFolder, ReadsThePicturesFolderOfUserDirs) {
  const std::filesystem::path home = "/home/me";
  struct Case {
    const char* text;
    std::optional<std::filesystem::path> folder;
  };
  const Case cases[] = {
      {"XDG_PICTURES_DIR=\"$HOME/Bilder\"\n", "/home/me/Bilder"},
      {"# comment\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\r\nXDG_PICTURES_DIR=\"/srv/pics\"\r\n",
       "/srv/pics"},
      {"XDG_PICTURES_DIR=\"$HOME/\"\n", std::nullopt},  // the home folder: unset
      {"XDG_PICTURES_DIR=\"$HOME\"\n", std::nullopt},
      {"XDG_PICTURES_DIR=\"relative\"\n", std::nullopt},
      {"XDG_PICTURES_DIR=$HOME/unquoted\n", std::nullopt},
      {"XDG_PICTURES_DIR=\"$HOME/A\"\nXDG_PICTURES_DIR=\"$HOME/B\"\n", "/home/me/B"},
      {"", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(picturesDirFromUserDirs(c.text, home), c.folder);
  }
}

// The environment of one test process (gtest_discover_tests runs each test on its own).
void setEnvironment(const files::testing::ScratchFolder& folder) {
  setenv("HOME", folder.path().c_str(), 1);
  unsetenv("XDG_PICTURES_DIR");
  unsetenv("XDG_CONFIG_HOME");
  unsetenv("XDG_DATA_HOME");
}

TEST(ScreenshotFolder, PicturesFolderThenPicturesInHomeThenAFolderOfItsOwn) {
  files::testing::ScratchFolder folder;
  const auto home = folder.path();
  setEnvironment(folder);
  // Nothing set up: beside the installation in the data folder, never in it.
  EXPECT_EQ(screenshotFolder(), home / ".local/share/vant-screenshots");
  setenv("XDG_DATA_HOME", (home / "data").c_str(), 1);
  EXPECT_EQ(screenshotFolder(), home / "data/vant-screenshots");

  std::filesystem::create_directories(home / "Pictures");
  EXPECT_EQ(screenshotFolder(), home / "Pictures");

  std::filesystem::create_directories(home / ".config");
  std::ofstream(home / ".config/user-dirs.dirs") << "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n";
  EXPECT_EQ(screenshotFolder(), home / "Bilder");
  setenv("XDG_CONFIG_HOME", (home / "elsewhere").c_str(), 1);
  EXPECT_EQ(screenshotFolder(), home / "Pictures");

  setenv("XDG_PICTURES_DIR", "/srv/shots", 1);
  EXPECT_EQ(screenshotFolder(), "/srv/shots");
}

}  // namespace
}  // namespace vant::pc
