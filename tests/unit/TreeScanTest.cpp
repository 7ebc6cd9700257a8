/*
 * Checks scanTree, which writes the folders under a root to an open descriptor as drive-letter
 * backslash paths, one per CRLF line, depth first. Hidden folders, links, files, and names holding
 * a backslash or line break are left out. A scan with two threads must write exactly what one
 * thread writes. A missing root or a root that is a file gives a result other than Listed, and a
 * full disk gives NotWritten with errno at ENOSPC.
 */
#include "tree/TreeScan.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <sstream>
#include <string>

#include "FixtureTree.h"
#include "ScratchFolder.h"
#include "common/files/SafeFile.h"

namespace vant::tree {
namespace {

using files::testing::ScratchFolder;

// The list scanTree writes for root, or "(failed)".
std::string scan(const std::filesystem::path& root, int threads, char drive = 'C') {
  // The list goes into a scratch folder of its own, and that folder's path is also handed to
  // scanTree.
  ScratchFolder out;
  const auto file = out.path() / "list";
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
  const TreeScanResult result = scanTree({root, drive, fd, out.path(), threads});
  ::close(fd);
  // Any result but Listed becomes "(failed)", so an empty but successful listing ("") stays
  // distinguishable from a failure.
  if (result != TreeScanResult::Listed) return "(failed)";
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(TreeScan, ListsFoldersDepthFirstLeavingOutHiddenFoldersAndLinks) {
  ScratchFolder tree;
  // .git and .cache are hidden, and "loop" and "outside" are links that point at folders. file.txt
  // and notes are files. None of these appear in the expected list, and neither do the names with
  // a backslash or a line break.
  testing::plant(tree.path(), {
                                  "zeta/",
                                  "Alpha/Beta/",
                                  "alpha2/",
                                  "Alpha/.git/objects/",
                                  ".cache/deep/",
                                  "gamma/Delta/Epsilon/",
                                  "gamma/loop -> ..",
                                  "gamma/outside -> /usr",
                                  "gamma/file.txt",
                                  "Alpha/Beta/notes",
                                  "back\\slash/",
                                  "line\nbreak/",
                                  "caf\xC3\xA9/",
                              });
  const std::string expected =
      "D:\\Alpha\r\nD:\\Alpha\\Beta\r\nD:\\alpha2\r\nD:\\caf\xC3\xA9\r\nD:\\gamma\r\n"
      "D:\\gamma\\Delta\r\nD:\\gamma\\Delta\\Epsilon\r\nD:\\zeta\r\n";
  // The drive letter passed in replaces the root, so each line starts with "D:\".
  EXPECT_EQ(scan(tree.path(), 1, 'D'), expected);
  EXPECT_EQ(scan(tree.path(), 2, 'D'), expected);
}

TEST(TreeScan, TwoThreadsWriteTheListOneThreadWrites) {
  // Shapes that cut into pieces differently: wide, deep and narrow, one folder holding all.
  struct Case {
    const char* shape;
    int wide;
    int deep;
  };
  // Sizes: wide has 150 top folders two levels deep, narrow has one chain three deep, and few has
  // three folders five deep.
  const Case cases[] = {{"wide", 150, 2}, {"narrow", 1, 3}, {"few", 3, 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shape);
    ScratchFolder tree;
    for (int i = 0; i < c.wide; ++i) {
      std::filesystem::path folder = tree.path() / ("top" + std::to_string(i));
      for (int level = 0; level < c.deep; ++level) {
        std::filesystem::create_directories(folder / "x");
        std::filesystem::create_directories(folder / "Y");
        folder /= level % 2 ? "x" : "Y";
      }
    }
    const std::string one = scan(tree.path(), 1);
    EXPECT_EQ(scan(tree.path(), 2), one);
    EXPECT_NE(one.find("\\Y\\x\r\n"), std::string::npos);
  }
}

TEST(TreeScan, AnEmptyOrUnreadableRoot) {
  ScratchFolder tree;
  // An empty root is Listed with an empty list, not a failure.
  EXPECT_EQ(scan(tree.path(), 2), "");
  EXPECT_EQ(scan(tree.path() / "missing", 2), "(failed)");
  testing::plant(tree.path(), {"file"});
  EXPECT_EQ(scan(tree.path() / "file", 1), "(failed)");
}

// Whichever thread's write the disk refuses, the scan says the list is not written, and why.
TEST(TreeScan, AFullDiskIsNotAWholeList) {
  ScratchFolder tree;
  // Eighty folders at nine or more bytes per line (for example "C:\top0" plus CRLF) need over 720
  // bytes.
  for (int i = 0; i < 40; ++i)
    std::filesystem::create_directories(tree.path() / ("top" + std::to_string(i)) / "sub");
  for (const int threads : {1, 2}) {
    // Both amounts are well under what the list needs, so the scan cannot finish at either.
    for (const std::size_t free : {std::size_t{0}, std::size_t{100}}) {
      SCOPED_TRACE(std::to_string(threads) + " threads, " + std::to_string(free) + " bytes free");
      ScratchFolder out;
      const int fd = ::open((out.path() / "list").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
      const files::SimulatedFreeSpace disk(free);
      // errno is cleared first, so the check below sees what scanTree left rather than a leftover
      // value.
      errno = 0;
      EXPECT_EQ(scanTree({tree.path(), 'C', fd, out.path(), threads}), TreeScanResult::NotWritten);
      EXPECT_EQ(errno, ENOSPC);
      ::close(fd);
    }
  }
}

}  // namespace
}  // namespace vant::tree
