/*
 * Checks how a list of backslash paths, one per line, becomes a box-drawn tree picture.
 * treePictureLine draws one path, and treePicture puts kRootLine first and stops at the first
 * empty line. writeTreePicture reads cdirtree.001 in a folder and writes CDIRTREE.002, leaving the
 * old picture untouched when the new one cannot be written whole.
 */
#include "common/files/TreePicture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "ScratchFolder.h"
#include "common/files/SafeFile.h"

namespace vant::files {
namespace {

// The box-drawing bytes of the PC character set.
const std::string kTee = "\xC3", kLine = "\xC4", kBar = "\xB3", kCorner = "\xC0";
const std::string kRootLine = "ROOT\xC4\xBF\r\n";

std::string blanks(int n) {
  return std::string(static_cast<std::size_t>(n), ' ');
}

TEST(TreePicture, DrawsEachNameInTheColumnItHasInThePath) {
  struct Case {
    std::string path;
    std::string line;
  };
  // A top-level name gets a tee; a deeper one gets a bar, then as many blanks as its parent path
  // has characters past the drive, then a corner. That is 3 blanks for DOS, 10 for LONGNAME\X, and
  // 15 for A\B\C\D\E\F\G\H.
  const Case cases[] = {
      {"C:\\DOS", blanks(5) + kTee + kLine + "DOS"},
      {"C:\\DOS\\UTIL", blanks(5) + kBar + blanks(3) + kCorner + kLine + "UTIL"},
      {"C:\\A\\B\\C", blanks(5) + kBar + blanks(3) + kCorner + kLine + "C"},
      {"C:\\LONGNAME\\X\\Y", blanks(5) + kBar + blanks(10) + kCorner + kLine + "Y"},
      // Eight levels are drawn; the ninth keeps its backslash.
      {"C:\\A\\B\\C\\D\\E\\F\\G\\H\\I\\J",
       blanks(5) + kBar + blanks(15) + kCorner + kLine + "I\\J"},
      {"WP", blanks(5) + kTee + kLine + "WP"},  // no backslash: nothing to drop
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(treePictureLine(c.path), c.line);
  }
}

TEST(TreePicture, PictureFileEndsAtTheFirstEmptyLine) {
  struct Case {
    std::string list;
    std::string picture;
  };
  const std::string dos = blanks(5) + kTee + kLine + "DOS\r\n";
  const std::string util = blanks(5) + kBar + blanks(3) + kCorner + kLine + "UTIL\r\n";
  const std::string wp = blanks(5) + kTee + kLine + "WP\r\n";
  // In the second case the empty line ends the list, so WP is dropped. The third shows bare LF
  // line ends and a missing final line end both still count. An empty list gives only the root
  // line.
  const Case cases[] = {
      {"C:\\DOS\r\nC:\\DOS\\UTIL\r\nC:\\WP\r\n", kRootLine + dos + util + wp},
      {"C:\\DOS\r\n\r\nC:\\WP\r\n", kRootLine + dos},
      {"C:\\DOS\nC:\\WP", kRootLine + dos + wp},
      {"", kRootLine},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.list));
    EXPECT_EQ(treePicture(c.list), c.picture);
  }
}

TEST(TreePicture, ConvertsTheListFileOfAFolder) {
  testing::ScratchFolder folder;
  // With no list file the result is NoList, and no picture file is created.
  EXPECT_EQ(writeTreePicture(folder.path()), TreePictureResult::NoList);
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "CDIRTREE.002"));

  std::ofstream(folder.path() / "cdirtree.001", std::ios::binary) << "C:\\WP\r\n";
  // The old picture is longer than the new one, so the exact comparison below shows that no tail
  // of the old file survives.
  std::ofstream(folder.path() / "CDIRTREE.002", std::ios::binary)
      << "old picture, longer than the new";
  ASSERT_EQ(writeTreePicture(folder.path()), TreePictureResult::Written);
  std::ifstream in(folder.path() / "CDIRTREE.002", std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_EQ(text.str(), kRootLine + blanks(5) + kTee + kLine + "WP\r\n");

  // A disk too full for the new picture keeps the old one whole.
  const std::string written = text.str();
  std::ofstream(folder.path() / "cdirtree.001", std::ios::binary) << "C:\\WP\r\nC:\\DOS\r\n";
  // With the simulated free space held at 10 bytes for this scope, the write is refused, and the
  // picture still holds the earlier text byte for byte.
  const SimulatedFreeSpace full(10);
  EXPECT_EQ(writeTreePicture(folder.path()), TreePictureResult::NotWritten);
  EXPECT_EQ(readWholeFile(folder.path() / "CDIRTREE.002", 1024), written);
}

}  // namespace
}  // namespace vant::files
