/*
 * Finds the entry of a folder that matches a DOS name in any ASCII case, and lists a folder's
 * regular files once in upper case so that many presence questions need no further directory
 * reads. Both walks stop without complaint at the first directory error, keeping whatever was read
 * before it.
 */
#include "common/files/FolderLookup.h"

#include <optional>
#include <string>
#include <system_error>

#include "pc/text/Ascii.h"
namespace vant::files {

std::filesystem::path findInFolder(const std::filesystem::path& dir, std::string_view dosName) {
  std::error_code error;
  // The exact spelling wins anyway, and is what the programs themselves write: one stat.
  if (std::filesystem::path exact = dir / dosName; std::filesystem::exists(exact, error))
    return exact;
  // When the folder cannot be opened, error is set, the loop never runs and the given name is
  // returned.
  std::filesystem::directory_iterator entries(dir, error);
  std::optional<std::string> best;
  for (; !error && entries != std::filesystem::directory_iterator(); entries.increment(error)) {
    std::string name = entries->path().filename().string();
    if (name == dosName) return dir / name;
    // Case variants compete by byte order: "MENU.DAT" beats "Menu.dat", since 'E' (0x45) sorts
    // before 'e' (0x65).
    if (ascii::equalsIgnoringCase(name, dosName) && (!best || name < *best)) best = std::move(name);
  }
  return dir / (best ? *best : std::string(dosName));
}

FolderListing::FolderListing(const std::filesystem::path& dir) {
  std::error_code error;
  std::filesystem::directory_iterator entries(dir, error);
  for (; !error && entries != std::filesystem::directory_iterator(); entries.increment(error)) {
    // Directories, and entries whose type cannot be read, are left out.
    if (!entries->is_regular_file(error)) continue;
    std::string name = entries->path().filename().string();
    for (char& c : name) c = ascii::upper(c);
    files_.push_back(std::move(name));
  }
}

// A linear scan, so each question costs one pass over the listed names.
bool FolderListing::hasFile(std::string_view dosName) const {
  for (const std::string& name : files_) {
    if (ascii::equalsIgnoringCase(name, dosName)) return true;
  }
  return false;
}

}  // namespace vant::files
