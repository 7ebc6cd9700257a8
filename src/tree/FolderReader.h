#pragma once
#include <memory>

#include "tree/FolderNames.h"

namespace vant::tree {

// Reads which entries of an open directory are folders to list, from the entry types the
// kernel hands out with the names: no stat per entry unless the file system leaves the type
// unknown. Left out: hidden (dot) folders, links to folders, and names a DOS path cannot
// hold (a backslash or a line break in them). One reader per thread: it owns its buffer.
class FolderReader {
 public:
  FolderReader();

  // Replaces names with the folder's subfolders, sorted. False when reading failed part way;
  // names then holds what was read.
  bool read(int dirFd, FolderNames& names);

 private:
  static constexpr std::size_t kBufferBytes = 32 * 1024;
  std::unique_ptr<char[]> buffer_;
};

}  // namespace vant::tree
