#include "tree/ListFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <utility>

namespace vant::tree {

ListFile::ListFile(std::filesystem::path target) : target_(std::move(target)) {
  const std::string hidden = "." + target_.filename().string() + "." + std::to_string(::getpid());
  temporary_ = target_.parent_path() / hidden;
  for (int attempt = 0; attempt < 2 && fd_ < 0; ++attempt) {
    fd_ = ::open(temporary_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    // One left by a run that died under the same process id: ours to replace.
    if (fd_ < 0 && errno == EEXIST) ::unlink(temporary_.c_str());
  }
  if (fd_ < 0) temporary_.clear();
}

ListFile::~ListFile() {
  if (fd_ >= 0) ::close(fd_);
  if (!temporary_.empty()) ::unlink(temporary_.c_str());
}

void ListFile::truncate() {
  if (fd_ >= 0 && ::ftruncate(fd_, 0) == 0) ::lseek(fd_, 0, SEEK_SET);
}

bool ListFile::commit() {
  if (fd_ < 0) return false;
  // No fsync: the list is rebuilt by every scan, and a flush to disk would cost more than the
  // whole scan of a tree in the page cache.
  const bool closed = ::close(std::exchange(fd_, -1)) == 0;
  if (!closed || ::rename(temporary_.c_str(), target_.c_str()) != 0) return false;
  temporary_.clear();
  return true;
}

}  // namespace vant::tree
