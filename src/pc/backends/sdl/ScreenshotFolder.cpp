/*
 * Works out the folder F12 screenshots go to, trying in turn XDG_PICTURES_DIR from the
 * environment, the same key read from user-dirs.dirs under the config folder, an existing Pictures
 * folder in the home folder, and last a vant-screenshots folder under the XDG data folder. At each
 * step a pictures folder equal to the home folder counts as unset.
 */
#include "pc/backends/sdl/ScreenshotFolder.h"

#include <cstdlib>
#include <string>

#include "pc/dos/DataFile.h"
#include "pc/text/Ascii.h"

namespace vant::pc {
namespace {

// An unset variable and one set to the empty string both give an empty path, which callers treat
// as absent.
std::filesystem::path fromEnvironment(const char* name) {
  const char* value = std::getenv(name);
  return value && *value ? std::filesystem::path(value) : std::filesystem::path();
}

// A folder named for the home folder itself stands for none.
bool isHome(const std::filesystem::path& folder, const std::filesystem::path& home) {
  // Comparing also against home with a trailing separator catches "/home/u/" as well as "/home/u",
  // since lexically_normal keeps a trailing separator.
  return folder.lexically_normal() == home.lexically_normal() ||
         folder.lexically_normal() == (home / "").lexically_normal();
}

}  // namespace

std::optional<std::filesystem::path> picturesDirFromUserDirs(std::string_view text,
                                                             const std::filesystem::path& home) {
  std::optional<std::filesystem::path> found;
  while (!text.empty()) {
    // With no newline left, end is npos and substr takes the rest, so the last line needs no
    // terminator.
    const auto end = text.find('\n');
    std::string_view line = ascii::trimmed(text.substr(0, end), " \t\r");
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    constexpr std::string_view kKey = "XDG_PICTURES_DIR=";
    if (!line.starts_with(kKey)) continue;
    line.remove_prefix(kKey.size());
    // Only a double-quoted value counts: XDG_PICTURES_DIR="$HOME/Pics" gives $HOME/Pics, while an
    // unquoted value is skipped.
    if (line.size() < 2 || line.front() != '"' || line.back() != '"') continue;
    std::string_view value = line.substr(1, line.size() - 2);
    std::filesystem::path folder;
    if (value.starts_with("$HOME")) {
      value.remove_prefix(5);
      // relative_path drops the leading separator, so "$HOME/Pics" becomes home/Pics; joining
      // "/Pics" as it stands would replace home entirely.
      folder = home / std::filesystem::path(value).relative_path();
    } else if (value.starts_with('/')) {
      folder = value;
    } else {
      continue;
    }
    // The last line that sets it counts, as in a shell.
    found = isHome(folder, home) ? std::nullopt : std::optional(folder);
  }
  return found;
}

std::filesystem::path screenshotFolder() {
  const std::filesystem::path home = fromEnvironment("HOME");
  if (auto pictures = fromEnvironment("XDG_PICTURES_DIR");
      !pictures.empty() && !isHome(pictures, home))
    return pictures;
  if (!home.empty()) {
    auto config = fromEnvironment("XDG_CONFIG_HOME");
    if (config.empty()) config = home / ".config";
    if (const auto text = dos::readDataFile(config / "user-dirs.dirs", 64 * 1024)) {
      if (auto pictures = picturesDirFromUserDirs(*text, home)) return *pictures;
    }
    std::error_code ec;
    if (std::filesystem::is_directory(home / "Pictures", ec)) return home / "Pictures";
  }
  auto data = fromEnvironment("XDG_DATA_HOME");
  // With no home either, the folder lands under ./.local/share, relative to the working directory.
  if (data.empty()) data = (home.empty() ? std::filesystem::path(".") : home) / ".local" / "share";
  return data / "vant-screenshots";
}

}  // namespace vant::pc
