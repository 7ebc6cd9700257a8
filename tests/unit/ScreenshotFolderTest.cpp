/*
 * Tests how the screenshot folder is chosen. picturesDirFromUserDirs reads XDG_PICTURES_DIR out of
 * user-dirs.dirs text. screenshotFolder combines that with the environment and with folders that
 * exist. An Environment object clears HOME and the three XDG variables, then puts them back on
 * destruction. The precedence checked is the XDG_PICTURES_DIR variable, then the user-dirs file
 * under the config home, then an existing Pictures folder, then vant-screenshots in the data home.
 */
#include "pc/backends/sdl/ScreenshotFolder.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ScratchFolder.h"

namespace vant::pc {
namespace {

TEST(ScreenshotFolder, ReadsThePicturesFolderOfUserDirs) {
  // A fixed home, so $HOME expands to a known absolute path.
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

// The variables the folder depends on, set for the test and put back after it.
class Environment {
 public:
  explicit Environment(const std::filesystem::path& home) {
    for (const char* name : kNames) {
      const char* value = std::getenv(name);
      // nullopt records that the variable was unset, so the destructor unsets it instead of
      // setting it empty.
      saved_.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
      unsetenv(name);
    }
    // HOME is set again after the loop cleared it, pointing at the scratch folder.
    setenv("HOME", home.c_str(), 1);
  }
  ~Environment() {
    for (const auto& [name, value] : saved_) {
      if (value)
        setenv(name, value->c_str(), 1);
      else
        unsetenv(name);
    }
  }
  Environment(const Environment&) = delete;
  Environment& operator=(const Environment&) = delete;

 private:
  static constexpr const char* kNames[] = {"HOME", "XDG_PICTURES_DIR", "XDG_CONFIG_HOME",
                                           "XDG_DATA_HOME"};
  std::vector<std::pair<const char*, std::optional<std::string>>> saved_;
};

TEST(ScreenshotFolder, PicturesFolderThenPicturesInHomeThenAFolderOfItsOwn) {
  files::testing::ScratchFolder folder;
  const auto home = folder.path();
  const Environment environment(home);
  // Nothing set up: beside the installation in the data folder, never in it.
  EXPECT_EQ(screenshotFolder(), home / ".local/share/vant-screenshots");
  // XDG_DATA_HOME moves the fallback folder.
  setenv("XDG_DATA_HOME", (home / "data").c_str(), 1);
  EXPECT_EQ(screenshotFolder(), home / "data/vant-screenshots");

  std::filesystem::create_directories(home / "Pictures");
  EXPECT_EQ(screenshotFolder(), home / "Pictures");

  std::filesystem::create_directories(home / ".config");
  std::ofstream(home / ".config/user-dirs.dirs") << "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n";
  EXPECT_EQ(screenshotFolder(), home / "Bilder");
  // A config home that holds no user-dirs file hides the one under .config, so Pictures is chosen
  // again.
  setenv("XDG_CONFIG_HOME", (home / "elsewhere").c_str(), 1);
  EXPECT_EQ(screenshotFolder(), home / "Pictures");

  setenv("XDG_PICTURES_DIR", "/srv/shots", 1);
  // The variable outranks both the file and the Pictures folder.
  EXPECT_EQ(screenshotFolder(), "/srv/shots");
}

}  // namespace
}  // namespace vant::pc
