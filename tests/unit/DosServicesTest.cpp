/*
 * Tests the DOS-style file, drive and disk services as a program on the virtual PC calls them.
 * Each call goes through the VirtualPc's Dos and current directory, not straight to host paths.
 * The fixture plants a small tree in C:'s scratch folder before the Dos is built, so each test
 * starts from the same files and from the root of C:. D: and G: share one folder. E: points at a
 * folder that is never created, and F: has no assignment at all, which gives a drive that exists
 * but is not ready and a gap in the letters.
 */
#include "common/machine/DosServices.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "FixtureTree.h"
#include "ScratchFolder.h"
#include "TestMachine.h"

namespace vant {
namespace {

using files::testing::ScratchFolder;

// Drives C: and D: on scratch folders, E: on a folder that does not exist, no F:, G: again.
class DosServices : public ::testing::Test {
 protected:
  // makeDos runs inside pc_'s initializer and reads c_ and d_. That works only because those
  // fields are declared before pc_ and so are already constructed. Moving pc_ above them would
  // hand makeDos scratch folders that do not exist yet.
  DosServices()
      : pc_(std::make_unique<testing::FakeBackend>(),
            pc::Clock::startingAt({1991, 6, 15, 12, 0, 0, 0}), makeDos()) {}

  pc::dos::Dos makeDos() {
    // SUB.DAT/ is planted as a folder with a file inside, so the wildcard cases can check that a
    // folder matching *.DAT is left out while its contents stay reachable.
    testing::plant(c_.path(),
                   {"PAGE1.DAT", "notes.dat", "CONFIG.IFO", "SUB.DAT/", "SUB.DAT/inner.dat"});
    pc::dos::DriveTable table;
    table.assign('C', c_.path());
    table.assign('D', d_.path());
    // This folder is never created, so E: is a valid drive letter that reports not ready.
    table.assign('E', d_.path() / "not-there");
    table.assign('G', d_.path());
    // The second argument is the host folder the DOS starts in, here the root of C:.
    return pc::dos::Dos(table, c_.path());
  }

  void write(const std::string& name, const std::string& bytes) {
    // Replaces the file in C:'s root on each call, in binary mode so "\r\n" reaches the disk
    // unchanged; LINECOUNT's cases reuse one name.
    std::ofstream(c_.path() / name, std::ios::binary) << bytes;
  }

  ScratchFolder c_, d_;
  pc::VirtualPc pc_;
};

TEST_F(DosServices, FileExistsMatchesFilesNeverFolders) {
  struct Case {
    std::string name;
    bool exists;
  };
  // An empty name and a 65-character name are both expected not to match anything.
  const Case cases[] = {
      {"*.DAT", true},
      {"page1.dat", true},
      {"SUB.DAT", false},  // a folder
      {"SUB.DAT\\INNER.DAT", true},
      {"C:\\SUB.DAT\\*.*", true},
      {"*.TXT", false},
      {"", false},
      {std::string(65, 'A'), false},
      {"E:\\*.*", false},  // drive not ready
      {"F:\\*.*", false},  // no drive
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(FILEEXISTS(pc_, c.name), c.exists);
  }
}

TEST_F(DosServices, FileCountAndNamesCountFilesAlone) {
  // Only notes.dat and PAGE1.DAT count.
  EXPECT_EQ(FILECOUNT(pc_, "*.DAT"), 2);  // SUB.DAT is a folder
  EXPECT_EQ(FILECOUNT(pc_, "E:*.*"), 0);
  std::vector<std::string> list = {"C:\\*.*", "keep"};
  // FILENAMES keeps entry 0 as the pattern and fills the entries after it with matches padded to
  // 12 characters, in case-insensitive order. Here the list grows from 2 to 4 and "keep" is
  // overwritten; in the second call two matches fill slots 1 and 2, and slot 3 is left as it was.
  FILENAMES(pc_, list);
  EXPECT_EQ(list,
            (std::vector<std::string>{"C:\\*.*", "CONFIG.IFO  ", "notes.dat   ", "PAGE1.DAT   "}));
  list = {"*.DAT", "a", "b", "untouched"};
  FILENAMES(pc_, list);
  EXPECT_EQ(list, (std::vector<std::string>{"*.DAT", "notes.dat   ", "PAGE1.DAT   ", "untouched"}));
}

TEST_F(DosServices, LineCountCountsCarriageReturnsAndAnUnendedLastLine) {
  struct Case {
    std::string bytes;
    int lines;
  };
  // Worked: "A\r\nB\r\n\n\n" has two carriage returns and so two lines, and the trailing line
  // feeds add none; "\r\r\r" is three empty lines.
  const Case cases[] = {
      {"A\r\nB", 2}, {"A\r\n", 1},
      {"", 0},       {"A\r\nB\r\n\n\n", 2},  // line feeds at the end are not a line
      {"A\nB\n", 1},                         // no carriage return: one unended line
      {"\r\r\r", 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.bytes));
    write("LIST.TXT", c.bytes);
    EXPECT_EQ(LINECOUNT(pc_, "list.txt"), c.lines);
  }
  std::string big(10000, 'x');
  // A carriage return at index 0, 100, …, 9900 gives 100 ended lines, and the 99 x's after the
  // last one are an unended line, so 101.
  for (std::size_t i = 0; i < big.size(); i += 100) big[i] = '\r';
  write("BIG.TXT", big);
  EXPECT_EQ(LINECOUNT(pc_, "BIG.TXT", 256), 101);  // read through the smallest buffer
  // The third argument is the buffer size; at 255 the call gives -1 as a missing file does, so 256
  // is the smallest size accepted.
  EXPECT_EQ(LINECOUNT(pc_, "BIG.TXT", 255), -1);
  EXPECT_EQ(LINECOUNT(pc_, "MISSING.TXT"), -1);
  // A folder cannot be read as a file, so it also gives -1.
  EXPECT_EQ(LINECOUNT(pc_, "SUB.DAT"), -1);
}

TEST_F(DosServices, DriveValidAcceptsDrivesWhetherReadyOrNot) {
  struct Case {
    std::string drive;
    bool valid;
    bool ready;
  };
  const Case cases[] = {
      {"", false, true},  // "" is the current drive only for DRIVEREADY
      {"C", true, true},   {"c", true, true},   {"d:\\", true, true}, {"E", true, false},
      {"F", false, false}, {"A", false, false}, {"1", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.drive);
    EXPECT_EQ(DRIVEVALID(pc_, c.drive), c.valid);
    EXPECT_EQ(DRIVEREADY(pc_, c.drive), c.ready);
    // Checked after each case: neither query selects the drive it asks about.
    EXPECT_EQ(pc_.dos().currentDrive(), 'C');
  }
}

TEST_F(DosServices, LastDriveScansFromTheCurrentDriveToTheFirstGap) {
  // The scan starts at the current drive C: and goes through D: and E:; F: is missing, so it stops
  // at E: and never reaches G:. From G: the next letter, H:, is already missing.
  EXPECT_EQ(LASTDRIVE(pc_), 'E');
  SETDRIVE(pc_, "g");
  EXPECT_EQ(LASTDRIVE(pc_), 'G');
  SETDRIVE(pc_, "F");  // no drive: nothing changes
  // An empty drive name also leaves the current drive unchanged.
  SETDRIVE(pc_, "");
  EXPECT_EQ(pc_.dos().currentDrive(), 'G');
}

TEST_F(DosServices, ChangeDirMovesWhereFilesAreOpened) {
  // The name is matched in any case and the host spelling SUB.DAT is kept; relative names like
  // INNER.DAT then resolve inside it.
  CHANGEDIR(pc_, "sub.dat");
  EXPECT_EQ(pc_.currentDir(), c_.path() / "SUB.DAT");
  EXPECT_TRUE(FILEEXISTS(pc_, "INNER.DAT"));
  // A folder that does not exist leaves the directory where it was; "\\" goes back to the drive's
  // root.
  CHANGEDIR(pc_, "NOWHERE");
  EXPECT_EQ(pc_.currentDir(), c_.path() / "SUB.DAT");
  CHANGEDIR(pc_, "\\");
  EXPECT_EQ(pc_.currentDir(), c_.path());
}

TEST_F(DosServices, DiskSpaceOfADriveThatIsNotThereIsZero) {
  // "" means the current drive, C:. E: is not ready, F: is missing and "?" is no letter, so both
  // totals are 0 for each of them.
  EXPECT_GT(DISKTOTAL(pc_, ""), 0);
  EXPECT_GE(DISKTOTAL(pc_, "C"), DISKFREE(pc_, "C"));
  for (const char* drive : {"E", "F", "?"}) {
    SCOPED_TRACE(drive);
    EXPECT_EQ(DISKTOTAL(pc_, drive), 0);
    EXPECT_EQ(DISKFREE(pc_, drive), 0);
  }
}

}  // namespace
}  // namespace vant
