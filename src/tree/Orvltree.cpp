/*
 * Carries out the ORVLTREE command. It parses the drive and file name from the command tail, maps
 * the file to a host path, and writes the tree list through a ListFile, so the named file is
 * replaced only on commit. Any failure to write leaves the older list in place and returns 2. A
 * drive that cannot be read commits an emptied list and returns 1.
 */
#include "tree/Orvltree.h"

#include <thread>

#include "common/screen/WriteFailure.h"
#include "pc/dos/DriveTable.h"
#include "tree/ListFile.h"
#include "tree/TreeScan.h"

namespace vant::tree {

std::optional<Orvltree::Target> Orvltree::parseTail(std::string_view tail) {
  const auto start = tail.find_first_not_of(" \t");
  if (start == std::string_view::npos) return std::nullopt;
  // Trailing blanks are trimmed as well; find_last_not_of cannot return npos here, because a
  // non-blank was already found.
  tail = tail.substr(start, tail.find_last_not_of(" \t") - start + 1);
  if (tail.size() < 3 || tail[1] != ':' || !pc::dos::driveLetter(tail[0])) return std::nullopt;
  std::string_view name = tail.substr(2);
  // The size check of at least 3 guarantees name has a character for front(). Example:
  // "C:\CDIRTREE.001" and "C:CDIRTREE.001" both leave "CDIRTREE.001".
  if (name.front() == '\\' || name.front() == '/') name.remove_prefix(1);
  if (name.empty() || name.find_first_of("\\/: \t") != std::string_view::npos || name == "." ||
      name == "..") {
    return std::nullopt;
  }
  return Target{pc::dos::driveLetter(tail[0]), std::string(name)};
}

int Orvltree::run(std::string_view commandTail) {
  const auto target = parseTail(commandTail);
  if (!target) {
    say("Usage: ORVLTREE d:FILENAME  (lists the folders of drive d: into FILENAME)");
    return 2;
  }
  const auto file = pc_.dos().hostFile(target->fileName);
  if (!file) {
    say("Cannot write " + target->fileName);
    return 2;
  }
  tree::ListFile list(*file);
  if (list.fd() < 0) {
    showWriteFailure(pc_, target->fileName);
    return 2;
  }
  const std::string root{target->drive, ':', '\\'};
  const auto folder = pc_.dos().hostFolder(root);
  // At most two threads, and one when the hardware reports fewer than two or cannot tell, since
  // hardware_concurrency then returns 0.
  const int threads = std::thread::hardware_concurrency() >= 2 ? 2 : 1;
  const TreeScanResult result =
      folder ? tree::scanTree({*folder, target->drive, list.fd(), file->parent_path(), threads})
             : TreeScanResult::RootUnreadable;
  if (result == TreeScanResult::NotWritten) {
    // The older list stays whole: a cut one would pass for the drive's whole tree.
    showWriteFailure(pc_, target->fileName);
    return 2;
  }
  if (result == TreeScanResult::RootUnreadable) {
    // What was written is dropped: a list that stops part way would pass for a whole one.
    list.truncate();
    if (!list.commit()) {
      showWriteFailure(pc_, target->fileName);
      return 2;
    }
    say("Drive " + root.substr(0, 2) + " cannot be read");
    return 1;
  }
  if (!list.commit()) {
    showWriteFailure(pc_, target->fileName);
    return 2;
  }
  return 0;
}

void Orvltree::say(std::string_view message) {
  // Outside text mode messages are dropped rather than drawn.
  if (pc_.video().mode() != pc::VideoMode::Text) return;
  pc_.video().print(message, true);
  pc_.presentIfChanged();
}

}  // namespace vant::tree
