#pragma once
#include <filesystem>

namespace vant::tree {

// A list file written in place of an older one: the lines go to a hidden file beside it, which
// takes the file's name only when commit is called, so a reader never sees half a list.
// Dropped uncommitted, the hidden file is removed.
class ListFile {
 public:
  explicit ListFile(std::filesystem::path target);
  ~ListFile();
  ListFile(const ListFile&) = delete;
  ListFile& operator=(const ListFile&) = delete;

  // -1 when the hidden file could not be made.
  int fd() const { return fd_; }
  // Drops everything written so far.
  void truncate();
  bool commit();

 private:
  std::filesystem::path target_;
  std::filesystem::path temporary_;
  int fd_ = -1;
};

}  // namespace vant::tree
