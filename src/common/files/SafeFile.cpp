#include "common/files/SafeFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <utility>

#include "common/files/TemporaryName.h"
#include "pc/dos/DataFile.h"

namespace vant::files {

namespace {

// The free space a test has given the disk; negative when no test has.
std::atomic<long long> simulatedFree{-1};

class OpenFile {
 public:
  explicit OpenFile(int fd) : fd_(fd) {}
  ~OpenFile() { close(); }
  OpenFile(OpenFile&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  OpenFile& operator=(OpenFile&& other) noexcept {
    if (this != &other) {
      close();
      fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
  }

  bool isOpen() const { return fd_ >= 0; }
  int fd() const { return fd_; }
  // Reports the close error: on some file systems a failed write only shows up here.
  bool close() {
    const int fd = std::exchange(fd_, -1);
    return fd < 0 || ::close(fd) == 0;
  }

 private:
  int fd_;
};

// A new file beside the one it will replace, under a hidden name that no DOS name can match,
// created exclusively so that two writers never share it. Removed unless renamed into place.
class TemporaryFile {
 public:
  explicit TemporaryFile(const std::filesystem::path& beside) {
    const std::filesystem::path dir = beside.parent_path().empty() ? "." : beside.parent_path();
    for (int attempt = 0; attempt < 100; ++attempt) {
      std::filesystem::path candidate =
          dir / temporaryName(beside.filename().string(), ::getpid(), randomTag());
      OpenFile file(::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
      if (file.isOpen()) {
        file_ = std::move(file);
        path_ = std::move(candidate);
        return;
      }
      if (errno != EEXIST) return;
    }
  }
  ~TemporaryFile() {
    file_.close();
    if (!path_.empty()) ::unlink(path_.c_str());
  }
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  bool isOpen() const { return file_.isOpen(); }
  int fd() const { return file_.fd(); }
  bool close() { return file_.close(); }
  bool renameTo(const std::filesystem::path& target) {
    if (::rename(path_.c_str(), target.c_str()) != 0) return false;
    path_.clear();
    return true;
  }

 private:
  OpenFile file_{-1};
  std::filesystem::path path_;
};

void syncFolder(const std::filesystem::path& file) {
  const std::filesystem::path dir = file.parent_path().empty() ? "." : file.parent_path();
  OpenFile folder(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (folder.isOpen()) ::fsync(folder.fd());
}

// The steps of replaceFile; error is errno at the step that failed, taken before the clean-up
// can change it.
bool replaceWhole(const std::filesystem::path& file, std::string_view contents, int& error) {
  TemporaryFile temporary(file);
  if (!temporary.isOpen()) return error = errno, false;

  struct stat old {};
  if (::stat(file.c_str(), &old) == 0 && S_ISREG(old.st_mode)) {
    ::fchmod(temporary.fd(), old.st_mode & 07777);
  }
  if (!writeAllToDisk(temporary.fd(), contents) || ::fsync(temporary.fd()) != 0 ||
      !temporary.close() || !temporary.renameTo(file)) {
    return error = errno, false;
  }
  // The rename itself is only durable once the folder is flushed too.
  syncFolder(file);
  return true;
}

bool appendWhole(const std::filesystem::path& file, std::string_view lines, int& error) {
  // O_NONBLOCK: a FIFO under the name must not hang the writer until someone reads it.
  OpenFile out(::open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0666));
  if (!out.isOpen()) return error = errno, false;
  struct stat before {};
  if (::fstat(out.fd(), &before) != 0) return error = errno, false;
  if (!S_ISREG(before.st_mode)) return error = EINVAL, false;
  ssize_t written = 0;
  do {
    written = writeToDisk(out.fd(), lines.data(), lines.size());
  } while (written < 0 && errno == EINTR);
  const bool whole = written == static_cast<ssize_t>(lines.size());
  if (!whole) {
    error = written < 0 ? errno : ENOSPC;
    // A full disk can take part of the text: cut it off, or the next line would run on from it.
    if (written > 0) (void)::ftruncate(out.fd(), before.st_size);
    return false;
  }
  return out.close() || (error = errno, false);
}

}  // namespace

bool writeAllToDisk(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = writeToDisk(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written == 0) errno = ENOSPC;
    if (written <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

ssize_t writeToDisk(int fd, const void* bytes, std::size_t size) {
  long long free = simulatedFree.load();
  while (free >= 0) {
    if (free == 0) {
      errno = ENOSPC;
      return -1;
    }
    const auto taken = std::min(static_cast<long long>(size), free);
    if (simulatedFree.compare_exchange_weak(free, free - taken)) {
      size = static_cast<std::size_t>(taken);
      break;
    }
  }
  return ::write(fd, bytes, size);
}

SimulatedFreeSpace::SimulatedFreeSpace(std::size_t bytes) {
  simulatedFree = static_cast<long long>(bytes);
}

SimulatedFreeSpace::~SimulatedFreeSpace() {
  simulatedFree = -1;
}

bool replaceFile(const std::filesystem::path& file, std::string_view contents) {
  if (!file.has_filename()) return errno = EINVAL, false;
  int error = 0;
  if (replaceWhole(file, contents, error)) return true;
  errno = error;
  return false;
}

bool appendLines(const std::filesystem::path& file, std::string_view lines) {
  if (lines.empty()) return true;
  if (lines.back() != '\n') return errno = EINVAL, false;
  int error = 0;
  if (appendWhole(file, lines, error)) return true;
  errno = error;
  return false;
}

std::optional<std::string> readWholeFile(const std::filesystem::path& file, std::size_t maxBytes) {
  return pc::dos::readDataFile(file, maxBytes, pc::dos::Oversize::Cut);
}

}  // namespace vant::files
