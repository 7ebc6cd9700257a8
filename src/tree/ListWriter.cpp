#include "tree/ListWriter.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "common/files/SafeFile.h"

namespace vant::tree {
namespace {

bool writeAll(int fd, const char* bytes, std::size_t size) {
  while (size > 0) {
    const ssize_t n = files::writeToDisk(fd, bytes, size);
    if (n < 0 && errno == EINTR) continue;
    if (n == 0) errno = ENOSPC;
    if (n <= 0) return false;
    bytes += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

ListWriter::ListWriter(int fd) : fd_(fd), buffer_(std::make_unique<char[]>(kBufferBytes)) {}

void ListWriter::write(std::string_view bytes) {
  total_ += bytes.size();
  if (used_ + bytes.size() > kBufferBytes) {
    flush();
    if (bytes.size() > kBufferBytes) {
      if (!failed_ && !writeAll(fd_, bytes.data(), bytes.size())) fail();
      return;
    }
  }
  std::memcpy(buffer_.get() + used_, bytes.data(), bytes.size());
  used_ += bytes.size();
}

bool ListWriter::flush() {
  if (used_ > 0 && !failed_ && !writeAll(fd_, buffer_.get(), used_)) fail();
  used_ = 0;
  return !failed_;
}

void ListWriter::fail() {
  failed_ = true;
  error_ = errno;
}

}  // namespace vant::tree
