#include "common/files/FolderLookup.h"

#include <optional>
#include <string>
#include <system_error>

namespace vant::files {

namespace {

char asciiUpper(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

bool equalIgnoringAsciiCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (asciiUpper(a[i]) != asciiUpper(b[i])) return false;
  }
  return true;
}

}  // namespace

std::filesystem::path findInFolder(const std::filesystem::path& dir, std::string_view dosName) {
  std::error_code error;
  // The exact spelling wins anyway, and is what the programs themselves write: one stat.
  if (std::filesystem::path exact = dir / dosName; std::filesystem::exists(exact, error))
    return exact;
  std::filesystem::directory_iterator entries(dir, error);
  std::optional<std::string> best;
  for (; !error && entries != std::filesystem::directory_iterator(); entries.increment(error)) {
    std::string name = entries->path().filename().string();
    if (name == dosName) return dir / name;
    if (equalIgnoringAsciiCase(name, dosName) && (!best || name < *best)) best = std::move(name);
  }
  return dir / (best ? *best : std::string(dosName));
}

FolderListing::FolderListing(const std::filesystem::path& dir) {
  std::error_code error;
  std::filesystem::directory_iterator entries(dir, error);
  for (; !error && entries != std::filesystem::directory_iterator(); entries.increment(error)) {
    if (!entries->is_regular_file(error)) continue;
    std::string name = entries->path().filename().string();
    for (char& c : name) c = asciiUpper(c);
    files_.push_back(std::move(name));
  }
}

bool FolderListing::hasFile(std::string_view dosName) const {
  for (const std::string& name : files_) {
    if (equalIgnoringAsciiCase(name, dosName)) return true;
  }
  return false;
}

}  // namespace vant::files
