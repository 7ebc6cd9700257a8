#pragma once
// The menu shell run through the vant command on a scripted headless machine: a small drive C
// holding the installation in C:\VANT, page files written by the system's own writers, and the
// snaps read back as text or as colour indices.
#include <gtest/gtest.h>
#include <png.h>
#include <sys/wait.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "../unit/ScratchFolder.h"
#include "common/files/ConfigFile.h"
#include "common/files/PageFile.h"
#include "common/files/SwitchFile.h"
#include "common/screen/TextDraw.h"
#include "pc/video/Framebuffer.h"
#include "pc/video/Palette.h"

namespace vant::testing {

// A snap as colour indices 0-15 (the graphics screen is 640 x 480, the text screen 640 x 400).
struct SnapImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> colours;

  bool isGraphics() const { return width == 640 && height == 480; }
  int at(int x, int y) const { return colours[static_cast<std::size_t>(y) * width + x]; }
  // The colours in the box (corners included) other than paper.
  std::set<int> inkIn(int x1, int y1, int x2, int y2, int paper) const {
    std::set<int> inks;
    for (int y = y1; y <= y2; ++y) {
      for (int x = x1; x <= x2; ++x) {
        if (at(x, y) != paper) inks.insert(at(x, y));
      }
    }
    return inks;
  }
};

inline std::optional<SnapImage> readSnapImage(const std::filesystem::path& file) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, file.c_str())) return std::nullopt;
  image.format = PNG_FORMAT_RGB;
  std::vector<png_byte> rgb(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) return std::nullopt;
  SnapImage snap{static_cast<int>(image.width), static_cast<int>(image.height), {}};
  snap.colours.reserve(rgb.size() / 3);
  for (std::size_t i = 0; i < rgb.size(); i += 3) {
    int index = -1;
    for (int c = 0; c < 16; ++c) {
      const pc::Rgb& p = pc::kDefaultPalette[c];
      if (p.r == rgb[i] && p.g == rgb[i + 1] && p.b == rgb[i + 2]) index = c;
    }
    if (index < 0) return std::nullopt;
    snap.colours.push_back(static_cast<std::uint8_t>(index));
  }
  return snap;
}

// Whether the snap equals the reference drawing in the box (corners included).
inline ::testing::AssertionResult matchesIn(const SnapImage& snap, const pc::Framebuffer& reference,
                                            std::string_view what, int x1, int y1, int x2, int y2) {
  for (int y = y1; y <= y2; ++y) {
    for (int x = x1; x <= x2; ++x) {
      if (snap.at(x, y) != reference.pixel(x, y)) {
        return ::testing::AssertionFailure()
               << what << ": pixel (" << x << "," << y << ") is " << snap.at(x, y) << ", not "
               << static_cast<int>(reference.pixel(x, y));
      }
    }
  }
  return ::testing::AssertionSuccess();
}

// Whether the snap holds text as TEXTTALL draws it from (x, y) with step dx: its ink in ink,
// every other pixel of the text's cells in paper.
inline ::testing::AssertionResult showsTallText(const SnapImage& snap, std::string_view text, int x,
                                                int y, int dx, int ink, int paper) {
  const auto reference = std::make_unique<pc::Framebuffer>();
  reference->clear(paper);
  int penX = x, penY = y;
  TEXTTALL(*reference, text, penX, penY, dx, 0, ink);
  return matchesIn(snap, *reference, "\"" + std::string(text) + "\"", x, y,
                   x + dx * (static_cast<int>(text.size()) - 1) + 7, y + 15);
}

// Whether the snap holds text as PRINTXY draws it at (x, y): opaque cells in fg on bg.
inline ::testing::AssertionResult showsCells(const SnapImage& snap, std::string_view text, int x,
                                             int y, int fg, int bg) {
  const auto reference = std::make_unique<pc::Framebuffer>();
  PRINTXY(*reference, text, x, y, fg, bg);
  return matchesIn(snap, *reference, "\"" + std::string(text) + "\"", x, y,
                   x + 8 * static_cast<int>(text.size()) - 1, y + 15);
}

// The page the main screen shows: its number and its title in page mode.
inline ::testing::AssertionResult showsPage(const SnapImage& snap, int page,
                                            const std::string& title) {
  if (!snap.isGraphics()) return ::testing::AssertionFailure() << "not the graphics screen";
  if (auto number = showsTallText(snap, std::to_string(page), 576, 70, 9, 14, 0); !number) {
    return number;
  }
  return showsTallText(snap, title, 312, 70, 8, 15, 0);
}

// Titles mode: its heading and the number of the titles screen.
inline ::testing::AssertionResult showsTitles(const SnapImage& snap, int screen) {
  if (!snap.isGraphics()) return ::testing::AssertionFailure() << "not the graphics screen";
  if (auto number = showsTallText(snap, std::to_string(screen), 576, 70, 9, 14, 0); !number) {
    return number;
  }
  return showsTallText(snap, "Page Titles", 315, 70, 9, 15, 0);
}

struct RunResult {
  int status = -1;
  std::string errors;
};

class ShellRun : public ::testing::Test {
 protected:
  ShellRun() {
    std::filesystem::create_directories(install());
    files::writeInstallConfig(install(), {"C:", "VANT", "", "YES"});
    // Most runs need no tree; the start-up tests take the switch away.
    files::writeNoTreeSwitch(install());
  }

  std::filesystem::path driveC() const { return folder_.path() / "c"; }
  std::filesystem::path install() const { return driveC() / "VANT"; }
  std::filesystem::path scratch(std::string_view name) const { return folder_.path() / name; }
  std::string snap(std::string_view name) const { return "snap " + scratch(name).string(); }

  // A line that runs command on C:\VANT, so that what it leaves can also be looked for with an
  // expect line.
  static files::AppLine app(std::string title, std::string command, std::string accessCode,
                            std::string before = "", std::string after = "") {
    files::AppLine line;
    line.title = std::move(title);
    line.directory = "VANT";
    line.runFile = std::move(command);
    line.accessCode = std::move(accessCode);
    line.beforePrompt = std::move(before);
    line.afterPrompt = std::move(after);
    return line;
  }
  // Lines 1, 2, ... of the page; the rest stay empty.
  void writePage(int page, std::string title, const std::vector<files::AppLine>& lines) {
    files::PageFile file;
    file.pageTitle = std::move(title);
    for (std::size_t i = 0; i < lines.size(); ++i) file.lines[i] = lines[i];
    ASSERT_TRUE(files::writePageFile(install(), page, file));
  }

  // Runs vant (the menu, then the prompt) under the script, with a fixed clock and no settings
  // file of the user's.
  RunResult run(const std::vector<std::string>& script, const std::string& moreOptions = "") {
    const auto scriptFile = scratch("script" + std::to_string(++runs_) + ".txt");
    {
      std::ofstream out(scriptFile, std::ios::binary);
      for (const std::string& line : script) {
        out << line << '\n';
        // A run that stops early must not leave an earlier run's snap to be read.
        if (line.starts_with("snap ")) std::filesystem::remove(line.substr(5));
      }
    }
    const auto errors = scratch("stderr.txt");
    const std::string command =
        "HOME='" + folder_.path().string() + "' XDG_CONFIG_HOME='" + scratch("config").string() +
        "' XDG_STATE_HOME='" + scratch("state").string() + "' " + VANT_BINARY +
        " --headless --timeout 30 --clock '2026-12-12 10:00:00' --drive 'C=" + driveC().string() +
        "' --install '" + install().string() + "' " + moreOptions + " --script '" +
        scriptFile.string() + "' 2>'" + errors.string() + "' </dev/null";
    const int raw = std::system(command.c_str());
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, read(errors)};
  }

  static std::string read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  // The rows of a .txt snap, 1 to 25 (text screen) or 1 to 30 (graphics screen); "" past its end.
  std::vector<std::string> snapRows(std::string_view name) const {
    std::vector<std::string> rows{""};
    std::istringstream in(read(scratch(name)));
    for (std::string line; std::getline(in, line);) rows.push_back(line);
    rows.resize(31);
    return rows;
  }
  SnapImage snapImage(std::string_view name) const {
    auto image = readSnapImage(scratch(name));
    EXPECT_TRUE(image) << "no snap " << name;
    return image.value_or(SnapImage{640, 480, std::vector<std::uint8_t>(640 * 480, 0)});
  }

  files::testing::ScratchFolder folder_;
  int runs_ = 0;
};

}  // namespace vant::testing
