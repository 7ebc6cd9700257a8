#include "tree/FolderReader.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstring>
#include <string_view>

namespace vant::tree {
namespace {

bool listable(std::string_view name) {
  return !name.empty() && name[0] != '.' && name.find_first_of("\\\r\n") == std::string_view::npos;
}

bool isFolder(int dirFd, const dirent64& entry) {
  if (entry.d_type == DT_DIR) return true;
  // A link is left out even when it leads to a folder: it may lead back up the tree.
  if (entry.d_type != DT_UNKNOWN) return false;
  struct stat info {};
  return ::fstatat(dirFd, entry.d_name, &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(info.st_mode);
}

}  // namespace

FolderReader::FolderReader() : buffer_(std::make_unique<char[]>(kBufferBytes)) {}

bool FolderReader::read(int dirFd, FolderNames& names) {
  names.clear();
  while (true) {
    // getdents64 directly: glibc's dirent64 is the kernel's record, and readdir would only add
    // a second buffer and a call per entry.
    const long n = ::syscall(SYS_getdents64, dirFd, buffer_.get(), kBufferBytes);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) break;
    for (long offset = 0; offset < n;) {
      const auto& entry = *reinterpret_cast<const dirent64*>(buffer_.get() + offset);
      offset += entry.d_reclen;
      const std::string_view name(entry.d_name);
      if (listable(name) && isFolder(dirFd, entry)) names.add(name);
    }
  }
  names.sort();
  return true;
}

}  // namespace vant::tree
