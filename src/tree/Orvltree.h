#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "pc/VirtualPc.h"

namespace vant::tree {

// ORVLTREE, the tree scanner: "ORVLTREE C:\CDIRTREE.001" or "ORVLTREE D:DIRFILE1.DAT" writes
// the tree list of that drive's folders into the file named, in the current directory. Its
// callers read only the file; it draws nothing unless the text screen shows, where a DOS
// program's message would appear.
class Orvltree {
 public:
  explicit Orvltree(pc::VirtualPc& pc) : pc_(pc) {}

  // 0 when the list is written; 1 when the drive has no folder or it cannot be read (an empty
  // list is written, so no older list of another drive is taken for this one's); 2 when the
  // tail names no drive and file, or the file cannot be written.
  int run(std::string_view commandTail);

  struct Target {
    char drive = 0;
    std::string fileName;
  };
  // "C:\NAME", "C:NAME" or "c:/name" with blanks around; nullopt for anything else.
  static std::optional<Target> parseTail(std::string_view tail);

 private:
  void say(std::string_view message);

  pc::VirtualPc& pc_;
};

}  // namespace vant::tree
