#include "common/files/SafeFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "common/files/TemporaryName.h"

namespace vant::files {

namespace {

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

bool writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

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

}  // namespace

bool replaceFile(const std::filesystem::path& file, std::string_view contents) {
  if (!file.has_filename()) return false;
  TemporaryFile temporary(file);
  if (!temporary.isOpen()) return false;

  struct stat old {};
  if (::stat(file.c_str(), &old) == 0 && S_ISREG(old.st_mode)) {
    ::fchmod(temporary.fd(), old.st_mode & 07777);
  }
  if (!writeAll(temporary.fd(), contents) || ::fsync(temporary.fd()) != 0 || !temporary.close() ||
      !temporary.renameTo(file)) {
    return false;
  }
  // The rename itself is only durable once the folder is flushed too.
  syncFolder(file);
  return true;
}

bool appendLines(const std::filesystem::path& file, std::string_view lines) {
  if (lines.empty()) return true;
  if (lines.back() != '\n') return false;
  OpenFile out(::open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666));
  if (!out.isOpen()) return false;
  struct stat before {};
  if (::fstat(out.fd(), &before) != 0) return false;
  ssize_t written = 0;
  do {
    written = ::write(out.fd(), lines.data(), lines.size());
  } while (written < 0 && errno == EINTR);
  const bool whole = written == static_cast<ssize_t>(lines.size());
  // A full disk can take part of the text: cut it off, or the next line would run on from it.
  if (!whole && written > 0) (void)::ftruncate(out.fd(), before.st_size);
  return out.close() && whole;
}

std::optional<std::string> readWholeFile(const std::filesystem::path& file) {
  // O_NONBLOCK so that a FIFO under the name cannot hang the open.
  OpenFile in(::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  if (!in.isOpen()) return std::nullopt;
  struct stat info {};
  if (::fstat(in.fd(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;

  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(info.st_size));
  char buffer[65536];
  while (true) {
    const ssize_t n = ::read(in.fd(), buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return std::nullopt;
    if (n == 0) break;
    bytes.append(buffer, static_cast<std::size_t>(n));
  }
  return bytes;
}

}  // namespace vant::files
