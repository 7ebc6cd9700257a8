#pragma once
#include <cstddef>
#include <memory>
#include <string_view>

namespace vant::tree {

// Lines into a file descriptor through one buffer, so that a list of 100,000 folders costs
// a few dozen writes. Does not own the descriptor. A failed write is remembered and reported
// by flush; later writes are dropped.
class ListWriter {
 public:
  explicit ListWriter(int fd);

  void write(std::string_view bytes);
  // Writes what is buffered; false when any write so far failed.
  bool flush();
  // errno of the write that failed, 0 while none has.
  int error() const { return error_; }
  // Bytes handed to write so far, buffered or not.
  std::size_t written() const { return total_; }

 private:
  void fail();

  static constexpr std::size_t kBufferBytes = 64 * 1024;

  int fd_;
  std::unique_ptr<char[]> buffer_;
  std::size_t used_ = 0;
  std::size_t total_ = 0;
  bool failed_ = false;
  int error_ = 0;
};

}  // namespace vant::tree
