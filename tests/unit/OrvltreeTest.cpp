/*
 * Tests the Orvltree command, which takes a command tail naming a drive and a file and writes that
 * drive's directory list into the file. parseTail turns the tail into a drive letter and a bare
 * file name, or refuses it. run writes the list into the install folder and returns 0, 1 or 2. The
 * fixture builds a VirtualPc whose drive table maps C to the install scratch folder, D to a folder
 * holding a small tree, and E to a folder that does not exist.
 */
#include "tree/Orvltree.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "FixtureTree.h"
#include "ScratchFolder.h"
#include "TestMachine.h"

namespace vant::tree {
namespace {

using files::testing::ScratchFolder;

TEST(Orvltree, TakesTheDriveAndTheFileFromTheTail) {
  struct Case {
    const char* tail;
    char drive;
    const char* file;  // nullptr: refused
  };
  // Accepted tails may have blanks or a tab around them, a drive letter in either case (always
  // returned upper-cased) and one slash or backslash before the name. Refused tails have no drive,
  // no name, a subdirectory, a blank inside the name, a digit for a drive, or ".." as the name.
  const Case cases[] = {
      {" C:\\CDIRTREE.001", 'C', "CDIRTREE.001"},
      {" d:DIRFILE1.DAT ", 'D', "DIRFILE1.DAT"},
      {"\ta:/list.txt", 'A', "list.txt"},
      {"", 0, nullptr},
      {" C:", 0, nullptr},
      {" C:\\", 0, nullptr},
      {" CDIRTREE.001", 0, nullptr},
      {" C:\\SUB\\LIST.TXT", 0, nullptr},
      {" C:\\A B", 0, nullptr},
      {" 1:\\LIST", 0, nullptr},
      {" C:..", 0, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tail);
    const auto target = Orvltree::parseTail(c.tail);
    ASSERT_EQ(target.has_value(), c.file != nullptr);
    if (!target) continue;
    EXPECT_EQ(target->drive, c.drive);
    EXPECT_EQ(target->fileName, c.file);
  }
}

class OrvltreeRun : public ::testing::Test {
 protected:
  OrvltreeRun()
      : pc_(std::make_unique<testing::FakeBackend>(),
            pc::Clock::startingAt({1991, 6, 15, 12, 0, 0, 0}), makeDos()) {}

  // Called from pc_'s initializer. This works only because install_ and drive_ are declared before
  // pc_, so their folders already exist.
  pc::dos::Dos makeDos() {
    testing::plant(install_.path(), {"dirfile1.dat"});
    // The trailing slashes plant folders. The list in the first run test shows Apps and Apps\Word
    // but leaves .hidden out.
    testing::plant(drive_.path(), {"Apps/Word/", ".hidden/"});
    pc::dos::DriveTable table;
    table.assign('C', install_.path());
    table.assign('D', drive_.path());
    table.assign('E', drive_.path() / "missing");
    return pc::dos::Dos(table, install_.path());
  }

  std::string read(const char* name) {
    std::ifstream in(install_.path() / name, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  ScratchFolder install_, drive_;
  pc::VirtualPc pc_;
};

TEST_F(OrvltreeRun, WritesTheListIntoTheCurrentDirectoryUnderTheHostsSpelling) {
  EXPECT_EQ(Orvltree(pc_).run(" D:DIRFILE1.DAT"), 0);
  // The list goes into the existing lower-case file planted in makeDos. It holds one full path per
  // line, ending in CRLF, and no upper-case twin is created.
  EXPECT_EQ(read("dirfile1.dat"), "D:\\Apps\r\nD:\\Apps\\Word\r\n");
  EXPECT_FALSE(std::filesystem::exists(install_.path() / "DIRFILE1.DAT"));
}

TEST_F(OrvltreeRun, ADriveThatCannotBeReadLeavesAnEmptyList) {
  for (const char* tail : {" E:DIRFILE1.DAT", " F:DIRFILE1.DAT"}) {
    SCOPED_TRACE(tail);
    // A stale list is planted before each run so the test can see that a failed run empties the
    // file instead of leaving it.
    std::ofstream(install_.path() / "dirfile1.dat") << "D:\\Stale\r\n";
    // E maps to a missing folder and F is not in the drive table. Both return 1.
    EXPECT_EQ(Orvltree(pc_).run(tail), 1);
    EXPECT_EQ(read("dirfile1.dat"), "");
  }
}

TEST_F(OrvltreeRun, ABadTailWritesNothing) {
  EXPECT_EQ(Orvltree(pc_).run(" CDIRTREE.001"), 2);
  EXPECT_EQ(Orvltree(pc_).run(""), 2);
  // A refused tail returns 2 and leaves the planted file as plant wrote it. The count below shows
  // that no other file appears.
  EXPECT_EQ(read("dirfile1.dat"), "dirfile1.dat");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(install_.path()), {}), 1);
}

}  // namespace
}  // namespace vant::tree
