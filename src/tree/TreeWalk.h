#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "tree/FolderNames.h"
#include "tree/FolderReader.h"
#include "tree/ListWriter.h"

namespace vant::tree {

// Lists folders depth first, each folder before its subfolders, subfolders in name order: one
// line "C:\A\B" CR LF per folder. A folder that cannot be opened is left out with everything
// below it. Directories are opened relative to their parent, so the kernel never walks a
// whole path again; one descriptor is open per level being walked.
class TreeWalk {
 public:
  explicit TreeWalk(ListWriter& out) : out_(out) {}

  // Lists the folder name of parentFd, whose DOS path is dosPath, and everything below it.
  void listFolder(int parentFd, const char* name, std::string_view dosPath);
  // Lists everything below the open folder dirFd (not the folder itself), whose DOS path is
  // dosPath ("C:" for a root). Does not close dirFd.
  void listBelow(int dirFd, std::string_view dosPath);

 private:
  struct Level {
    int fd = -1;
    bool owned = false;
    FolderNames names;
    std::size_t next = 0;
    std::size_t pathLength = 0;
  };

  Level& slot(std::size_t depth);
  // Opens a folder and reads its subfolders into the level at depth; false when it can't be opened.
  bool open(int parentFd, const char* name, std::size_t depth);
  void walk();
  static void release(Level& level);
  void writeLine();

  ListWriter& out_;
  FolderReader reader_;
  std::vector<Level> levels_;  // kept between folders so that their names keep their memory
  std::size_t depth_ = 0;
  std::string path_;
};

}  // namespace vant::tree
