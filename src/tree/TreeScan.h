#pragma once
#include <filesystem>

namespace vant::tree {

struct TreeScanRequest {
  std::filesystem::path root;  // the drive's folder
  char drive = 'C';
  int outFd = -1;  // the list goes here, from its current offset
  // Where a second thread may keep its part of the list until it is joined on (an unnamed
  // file); the output's folder keeps that on one file system.
  std::filesystem::path spillFolder;
  int threads = 1;
};

// Writes the tree list of every folder below the root (not the root itself): "C:\A", "C:\A\B",
// ... one line each, ending in CR LF, depth first with subfolders in name order. Hidden folders,
// links to folders, unreadable folders and, below the host's "/", its pseudo file systems
// (/proc, /sys, /dev, /run) are left out. With two threads, they read different subtrees and
// the list is the same as with one. When the list cannot be written, errno tells why.
enum class TreeScanResult { Listed, RootUnreadable, NotWritten };
TreeScanResult scanTree(const TreeScanRequest& request);

}  // namespace vant::tree
