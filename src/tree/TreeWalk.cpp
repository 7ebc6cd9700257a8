/*
 * Walks a folder tree iteratively with a stack of levels, each holding an open descriptor, its
 * sorted subfolder names and the index of the next name to take. walk advances the top level,
 * opens the next name relative to its parent, writes its line and descends only when it has
 * subfolders. path_ is cut back to the level's stored length before each name is appended.
 */
#include "tree/TreeWalk.h"

#include <fcntl.h>
#include <unistd.h>

namespace vant::tree {

void TreeWalk::listFolder(int parentFd, const char* name, std::string_view dosPath) {
  depth_ = 0;
  if (!open(parentFd, name, 0)) return;
  path_.assign(dosPath);
  writeLine();
  // The listed folder's own level sits at index 0, so walk releases its descriptor once its names
  // run out.
  levels_[0].pathLength = path_.size();
  depth_ = 1;
  walk();
}

void TreeWalk::listBelow(int dirFd, std::string_view dosPath) {
  Level& level = slot(0);
  level.fd = dirFd;
  // Marked unowned so that release leaves the caller's descriptor open.
  level.owned = false;
  level.next = 0;
  reader_.read(dirFd, level.names);
  path_.assign(dosPath);
  level.pathLength = path_.size();
  depth_ = 1;
  walk();
}

TreeWalk::Level& TreeWalk::slot(std::size_t depth) {
  if (levels_.size() <= depth) levels_.resize(depth + 1);
  return levels_[depth];
}

bool TreeWalk::open(int parentFd, const char* name, std::size_t depth) {
  // O_NOFOLLOW: a folder swapped for a link since it was read must not lead the walk astray.
  const int fd = ::openat(parentFd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return false;
  Level& level = slot(depth);
  level.fd = fd;
  level.owned = true;
  level.next = 0;
  reader_.read(fd, level.names);
  return true;
}

void TreeWalk::walk() {
  while (depth_ > 0) {
    slot(depth_);  // grown before any name is taken, so names never move under the walk
    Level& level = levels_[depth_ - 1];
    if (level.next == level.names.size()) {
      release(level);
      --depth_;
      continue;
    }
    const char* name = level.names[level.next++];
    path_.resize(level.pathLength);
    path_ += '\\';
    path_ += name;
    if (!open(level.fd, name, depth_)) continue;
    writeLine();
    Level& child = levels_[depth_];
    // A folder without subfolders is released at once rather than pushed, so its descriptor closes
    // before the next sibling is opened.
    if (child.names.empty()) {
      release(child);
      continue;
    }
    child.pathLength = path_.size();
    ++depth_;
  }
}

void TreeWalk::release(Level& level) {
  if (level.owned) ::close(level.fd);
  level.fd = -1;
  level.owned = false;
}

void TreeWalk::writeLine() {
  out_.write(path_);
  out_.write("\r\n");
}

}  // namespace vant::tree
