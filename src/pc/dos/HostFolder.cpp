/*
 * Answers DOS's questions about host folders through POSIX calls: case-blind name lookup, entry
 * kinds, sorted listings of regular files, readability and disk space. Folders are read through
 * openFolder, whose DIR handle closes itself, and a failing call ends in nullopt, Other or false.
 */
#include "pc/dos/HostFolder.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <memory>

namespace vant::pc::dos {
namespace {

struct DirCloser {
  void operator()(DIR* dir) const { ::closedir(dir); }
};
using OpenDir = std::unique_ptr<DIR, DirCloser>;

OpenDir openFolder(const std::filesystem::path& folder) {
  // O_NONBLOCK: a FIFO under the name must not hang the open; O_DIRECTORY refuses it anyway.
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return nullptr;
  DIR* dir = ::fdopendir(fd);
  // On success the DIR owns fd and closedir closes it; only a failed fdopendir leaves fd to be
  // closed here.
  if (!dir) ::close(fd);
  return OpenDir(dir);
}

char upper(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

bool sameIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                            [](char x, char y) { return upper(x) == upper(y); });
}

bool isDotOrDotDot(const char* name) {
  return name[0] == '.' && (name[1] == 0 || (name[1] == '.' && name[2] == 0));
}

}  // namespace

bool nameOrderLess(std::string_view a, std::string_view b) {
  const auto byUpper = [](char x, char y) {
    return static_cast<unsigned char>(upper(x)) < static_cast<unsigned char>(upper(y));
  };
  // Case-blind order comes first, so "b" sorts before "C"; names equal but for case fall back to
  // byte order, putting "READ" before "Read".
  if (std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), byUpper)) return true;
  if (std::lexicographical_compare(b.begin(), b.end(), a.begin(), a.end(), byUpper)) return false;
  return a < b;
}

std::optional<std::string> findEntry(const std::filesystem::path& folder, std::string_view name) {
  if (name.empty() || name == "." || name == "..") return std::nullopt;
  struct stat info {};
  const std::filesystem::path exact = folder / name;
  // An exact spelling is taken as soon as lstat sees it, even a dangling link, without reading the
  // folder.
  if (::lstat(exact.c_str(), &info) == 0) return std::string(name);
  OpenDir dir = openFolder(folder);
  if (!dir) return std::nullopt;
  std::optional<std::string> best;
  while (const dirent* entry = ::readdir(dir.get())) {
    // Among several case-blind matches the lowest in byte order wins, so "readme" and "README"
    // give "README" whatever order readdir returns.
    if (sameIgnoringCase(entry->d_name, name) && (!best || *best > entry->d_name)) {
      best = entry->d_name;
    }
  }
  return best;
}

EntryKind entryKind(const std::filesystem::path& entry) {
  struct stat info {};
  if (::stat(entry.c_str(), &info) != 0) return EntryKind::Other;
  if (S_ISDIR(info.st_mode)) return EntryKind::Folder;
  return S_ISREG(info.st_mode) ? EntryKind::File : EntryKind::Other;
}

std::optional<std::vector<std::string>> fileNames(const std::filesystem::path& folder) {
  OpenDir dir = openFolder(folder);
  if (!dir) return std::nullopt;
  std::vector<std::string> names;
  while (const dirent* entry = ::readdir(dir.get())) {
    if (isDotOrDotDot(entry->d_name)) continue;
    // A link or a DT_UNKNOWN entry gets its kind from fstatat, which follows links.
    bool file = entry->d_type == DT_REG;
    if (entry->d_type == DT_LNK || entry->d_type == DT_UNKNOWN) {
      struct stat info {};
      file = ::fstatat(::dirfd(dir.get()), entry->d_name, &info, 0) == 0 && S_ISREG(info.st_mode);
    }
    if (file) names.emplace_back(entry->d_name);
  }
  std::sort(names.begin(), names.end(), nameOrderLess);
  return names;
}

bool canReadFolder(const std::filesystem::path& folder) {
  return openFolder(folder) != nullptr;
}

std::optional<DiskSpace> diskSpace(const std::filesystem::path& folder) {
  struct statvfs info {};
  if (::statvfs(folder.c_str(), &info) != 0) return std::nullopt;
  // Sizes are block counts times f_frsize; f_bavail leaves out the blocks kept back for the
  // superuser.
  return DiskSpace{static_cast<std::uint64_t>(info.f_blocks) * info.f_frsize,
                   static_cast<std::uint64_t>(info.f_bavail) * info.f_frsize};
}

}  // namespace vant::pc::dos
