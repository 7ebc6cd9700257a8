/*
 * Parses vant's settings text into numbered key and value entries. read loads the file, and value
 * looks up the last entry for a key.
 */
#include "launcher/Settings.h"

#include <cstdlib>

#include "pc/dos/DataFile.h"
#include "pc/text/Ascii.h"

namespace vant::launcher {
namespace {

// Far more than any hand-written settings file.
constexpr std::size_t kSettingsFileBytes = 1024 * 1024;

std::string_view trimmed(std::string_view text) {
  // Also trims '\r', so a file with CRLF line ends parses the same.
  return ascii::trimmed(text, " \t\r");
}

}  // namespace

Settings Settings::parse(std::string_view text, std::string& problem) {
  Settings settings;
  int number = 0;
  while (!text.empty()) {
    const auto end = text.find('\n');
    const std::string_view line = trimmed(text.substr(0, end));
    // A last line without '\n' (npos) empties the text and ends the loop.
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    // Blank and comment lines are counted too, so numbers match the file's lines.
    ++number;
    if (line.empty() || line.front() == '#') continue;
    const auto equals = line.find('=');
    const std::string_view key =
        trimmed(line.substr(0, equals == std::string_view::npos ? 0 : equals));
    if (equals == std::string_view::npos || key.empty()) {
      // Only the first bad line is reported; later good lines are still kept.
      if (problem.empty()) problem = "line " + std::to_string(number) + ": not \"key = value\"";
      continue;
    }
    // Only the key is lower-cased; a value such as a folder keeps its case.
    settings.entries_.push_back(
        {number, ascii::lowerCased(key), std::string(trimmed(line.substr(equals + 1)))});
  }
  return settings;
}

Settings Settings::read(const std::filesystem::path& file, std::string& problem) {
  const auto text = pc::dos::readDataFile(file, kSettingsFileBytes);
  // A file that is missing or refused gives empty settings and leaves problem untouched.
  if (!text) return {};
  std::string lineProblem;
  Settings settings = parse(*text, lineProblem);
  if (!lineProblem.empty()) problem = file.string() + ", " + lineProblem;
  return settings;
}

std::optional<std::string> Settings::value(std::string_view key) const {
  const std::string wanted = ascii::lowerCased(key);
  // Searched from the end, so the last line for a key wins.
  for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
    if (it->key == wanted) return it->value;
  }
  return std::nullopt;
}

std::filesystem::path settingsFile() {
  // Any non-empty XDG_CONFIG_HOME is used, even a relative one; a missing HOME falls back to ".".
  if (const char* config = std::getenv("XDG_CONFIG_HOME"); config && *config) {
    return std::filesystem::path(config) / "vant" / "vant.conf";
  }
  const char* home = std::getenv("HOME");
  return std::filesystem::path(home && *home ? home : ".") / ".config" / "vant" / "vant.conf";
}

}  // namespace vant::launcher
