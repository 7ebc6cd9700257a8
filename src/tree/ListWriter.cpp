/*
 * Gathers bytes in a fixed buffer and hands them to the descriptor when the next piece would
 * overflow it, or on flush.
 */
#include "tree/ListWriter.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "common/files/SafeFile.h"

namespace vant::tree {

ListWriter::ListWriter(int fd) : fd_(fd), buffer_(std::make_unique<char[]>(kBufferBytes)) {}

void ListWriter::write(std::string_view bytes) {
  total_ += bytes.size();
  if (used_ + bytes.size() > kBufferBytes) {
    flush();
    // A piece larger than the whole buffer goes straight to disk after the buffered bytes, so
    // their order is kept.
    if (bytes.size() > kBufferBytes) {
      if (!failed_ && !files::writeAllToDisk(fd_, bytes)) fail();
      return;
    }
  }
  std::memcpy(buffer_.get() + used_, bytes.data(), bytes.size());
  used_ += bytes.size();
}

bool ListWriter::flush() {
  if (used_ > 0 && !failed_ && !files::writeAllToDisk(fd_, std::string_view(buffer_.get(), used_)))
    fail();
  used_ = 0;
  return !failed_;
}

void ListWriter::fail() {
  failed_ = true;
  error_ = errno;
}

}  // namespace vant::tree
