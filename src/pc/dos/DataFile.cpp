/*
 * Reads host data files: DataFile opens one without blocking, accepts it only as a regular file
 * and reads with retries on interrupted calls. readDataFile uses it to load a whole file up to a
 * byte bound and reports each refusal through reportDataFile.
 */
#include "pc/dos/DataFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <iostream>

namespace vant::pc::dos {

DataFile::DataFile(const std::filesystem::path& file) {
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) {
    // A missing file, or a path that runs through something that is not a folder, gives no
    // message.
    if (errno != ENOENT && errno != ENOTDIR) {
      reportDataFile(file, std::string(std::strerror(errno)) + ", not read");
    }
    return;
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    // When fstat itself fails, info stays zeroed and the message says the file is not a regular
    // file.
    reportDataFile(file,
                   S_ISDIR(info.st_mode) ? "a folder, not read" : "not a regular file, not read");
    return;
  }
  fd_ = fd;
  size_ = static_cast<std::size_t>(info.st_size);
}

DataFile::~DataFile() {
  if (fd_ >= 0) ::close(fd_);
}

long DataFile::read(char* buffer, std::size_t size) {
  if (fd_ < 0) return -1;
  for (;;) {
    const ssize_t n = ::read(fd_, buffer, size);
    if (n < 0 && errno == EINTR) continue;
    return static_cast<long>(n);
  }
}

std::optional<std::string> readDataFile(const std::filesystem::path& file, std::size_t maxBytes,
                                        Oversize oversize) {
  DataFile in(file);
  if (!in.isOpen()) return std::nullopt;
  const auto tooLarge = [&] {
    const bool cut = oversize == Oversize::Cut;
    const std::string bound = std::to_string(maxBytes);
    reportDataFile(file, "larger than " + bound + " bytes, " +
                             (cut ? "only the first " + bound + " read" : std::string("not read")));
    return cut;
  };
  if (in.size() > maxBytes && !tooLarge()) return std::nullopt;
  std::string bytes(std::min(in.size(), maxBytes), '\0');
  std::size_t filled = 0;
  for (;;) {
    if (filled == bytes.size()) {
      if (bytes.size() == maxBytes) {
        // At the bound: one byte more tells a file that has grown since it was opened.
        char probe = 0;
        const long n = in.read(&probe, 1);
        // A file already over the bound was reported before the loop, so only one that grew past
        // it is reported here; with Oversize::Cut the probe byte is dropped and the first maxBytes
        // bytes are kept.
        if (n > 0 && in.size() <= maxBytes && !tooLarge()) return std::nullopt;
        break;
      }
      // For a file that was empty when opened and a bound of 1 MiB, the buffer grows to 4096, then
      // to 12288, and so on, never past maxBytes.
      bytes.resize(std::min(maxBytes, 2 * bytes.size() + 4096));
    }
    const long n = in.read(bytes.data() + filled, bytes.size() - filled);
    if (n < 0) {
      reportDataFile(file, std::string(std::strerror(errno)) + ", not read");
      return std::nullopt;
    }
    if (n == 0) break;
    filled += static_cast<std::size_t>(n);
  }
  bytes.resize(filled);
  return bytes;
}

void reportDataFile(const std::filesystem::path& file, std::string_view what) {
  std::cerr << "vant: " << file.string() << ": " << what << '\n';
}

}  // namespace vant::pc::dos
