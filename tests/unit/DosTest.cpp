/*
 * Tests the pieces under the DOS services: wildcard matching, splitting DOS path text into drive,
 * root flag and names, and the Dos object that maps drive letters onto host folders. DosFixture
 * plants a tree with a symbolic link, a second drive and a drive on a missing folder, then builds
 * the Dos in place in an optional, because the Dos must come after the folders exist. The tests
 * cover case-insensitive lookup that keeps the host spelling, one current directory per drive,
 * file search order, drives that are not ready, and mapping a host folder back to a drive.
 */
#include "pc/dos/Dos.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FixtureTree.h"
#include "ScratchFolder.h"
#include "pc/dos/Wildcard.h"

namespace vant::pc::dos {
namespace {

using files::testing::ScratchFolder;

TEST(DosWildcard, MatchesNameAndExtensionApartAsDosDid) {
  struct Case {
    const char* pattern;
    const char* name;
    bool matches;
  };
  // Name and extension are compared apart, in any case. Names longer than 8.3, names with several
  // dots and names with spaces are still matched as whole parts.
  const Case cases[] = {
      {"*.DAT", "page1.dat", true},
      {"*.DAT", "PAGE1.DATA", false},
      {"*.DAT", "PAGE1", false},
      {"*.*", "PAGE1", true},
      {"*.*", ".bashrc", true},
      {"*", "README", true},
      {"*", "README.TXT", false},  // "*" is the name part only
      {"PAGE?.DAT", "PAGE1.DAT", true},
      {"PAGE?.DAT", "PAGE.DAT", true},  // "?" also stands for the end of the part
      {"PAGE?.DAT", "PAGE12.DAT", false},
      {"P?GE.DAT", "PGE.DAT", false},     // but not for a character in the middle
      {"PA*XYZ.DAT", "PAGE1.DAT", true},  // what follows "*" in a part is ignored
      {"CONFIG.IFO", "config.ifo", true},
      {"CONFIG.IFO", "CONFIG.IF", false},
      {"ARCHIVE.TAR.GZ", "archive.tar.gz", true},
      {"*.GZ", "archive.tar.gz", true},
      {"LONGFILENAME.TXT", "LongFileName.txt", true},
      {"MY FILE.TXT", "my file.txt", true},
      {"A", "A B", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.pattern) + " / " + c.name);
    EXPECT_EQ(matchesDosPattern(c.pattern, c.name), c.matches);
  }
}

TEST(DosPath, TakesDriveRootAndNamesApart) {
  struct Case {
    const char* text;
    char drive;
    bool fromRoot;
    std::vector<std::string> names;
  };
  // A drive of 0 means none was given. Only a letter before the colon counts as a drive: "1:"
  // stays a name and the path is not from the root. Both "/" and "\\" separate names, and empty
  // names from "//" or a trailing separator are dropped.
  const Case cases[] = {
      {"C:\\DOS\\UTIL", 'C', true, {"DOS", "UTIL"}},
      {"d:util", 'D', false, {"util"}},
      {"\\", 0, true, {}},
      {"..\\WP\\", 0, false, {"..", "WP"}},
      {"a/b//c", 0, false, {"a", "b", "c"}},
      {"1:\\X", 0, false, {"1:", "X"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const DosPath path = DosPath::parse(c.text);
    EXPECT_EQ(path.drive, c.drive);
    EXPECT_EQ(path.fromRoot, c.fromRoot);
    EXPECT_EQ(path.names, c.names);
  }
}

class DosFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    // "Shortcut" is a symbolic link to the Games folder beside it, and config.ifo is a file in the
    // root of C:.
    testing::plant(c_.path(), {"Games/Doom/", "Games/readme.TXT", "Work/Letters/", "config.ifo",
                               "Shortcut -> Games"});
    testing::plant(d_.path(), {"Data/"});
    DriveTable table;
    table.assign('C', c_.path());
    table.assign('D', d_.path());
    // This folder is never created, so E: is a drive that exists but is not ready.
    table.assign('E', c_.path() / "missing");
    // Built here, after planting, so that the Dos starts in a folder that already exists.
    dos_.emplace(table, c_.path());
  }

  ScratchFolder c_, d_;
  std::optional<Dos> dos_;
};

TEST_F(DosFixture, LooksNamesUpInAnyCaseAndKeepsTheHostSpelling) {
  // Each name is matched in any case and the result keeps the host spelling.
  EXPECT_EQ(dos_->hostFolder("c:\\GAMES\\doom"), c_.path() / "Games" / "Doom");
  EXPECT_EQ(dos_->hostFile("GAMES\\README.txt"), c_.path() / "Games" / "readme.TXT");
  // The last name does not exist, so it is kept as given and hostFile can name a file that is
  // still to be made. "." and ".." resolve inside the path.
  EXPECT_EQ(dos_->hostFile("GAMES\\NEW.DAT"), c_.path() / "Games" / "NEW.DAT");
  EXPECT_EQ(dos_->hostFolder("D:\\data\\..\\DATA\\."), d_.path() / "Data");
  EXPECT_EQ(dos_->hostFolder("C:\\CONFIG.IFO"), std::nullopt);  // a file is no folder
  EXPECT_EQ(dos_->hostFolder("C:\\.."), std::nullopt);          // the root has no parent
  // X: has no assignment, so there is nothing to map.
  EXPECT_EQ(dos_->hostFile("X:\\CONFIG.IFO"), std::nullopt);
}

TEST_F(DosFixture, KeepsACurrentDirectoryForEachDrive) {
  ASSERT_TRUE(dos_->changeDirectory("games\\doom"));
  // A path with another drive letter changes that drive's directory and leaves C: current.
  ASSERT_TRUE(dos_->changeDirectory("D:\\Data"));  // another drive: its own directory changes
  EXPECT_EQ(dos_->currentDrive(), 'C');
  EXPECT_EQ(dos_->currentDirectory(), "\\Games\\Doom");
  EXPECT_EQ(dos_->currentFolder(), c_.path() / "Games" / "Doom");
  // Both a missing folder and a file fail, and neither moves the directory.
  EXPECT_FALSE(dos_->changeDirectory("..\\NOWHERE"));
  EXPECT_FALSE(dos_->changeDirectory("..\\README.TXT"));
  EXPECT_EQ(dos_->currentDirectory(), "\\Games\\Doom");
  // A lowercase letter is accepted. D: keeps the \Data it was given earlier.
  ASSERT_TRUE(dos_->selectDrive('d'));
  EXPECT_EQ(dos_->currentFolder(), d_.path() / "Data");
  // "C:.." resolves from C:'s own directory \Games\Doom, not from D:'s.
  EXPECT_EQ(dos_->hostFolder("C:.."), c_.path() / "Games");  // relative to C:'s own directory
  EXPECT_FALSE(dos_->selectDrive('F'));
  EXPECT_EQ(dos_->currentDrive(), 'D');
}

TEST_F(DosFixture, SearchesFilesOnlyInNameOrder) {
  // old.dat is a folder and z.dat is a link to a file. The result is in case-insensitive name
  // order, keeps the link to a file and drops the folder. At the root of C:, Games, Work and the
  // link to a folder are left out.
  testing::plant(c_.path(), {"Work/b.dat", "Work/A.DAT", "Work/c.txt", "Work/old.dat/",
                             "Work/z.dat -> c.txt"});
  EXPECT_EQ(dos_->findFiles("WORK\\*.DAT"), (std::vector<std::string>{"A.DAT", "b.dat", "z.dat"}));
  EXPECT_EQ(dos_->findFiles("C:\\*.*"), (std::vector<std::string>{"config.ifo"}));
  EXPECT_EQ(dos_->findFiles("NOWHERE\\*.*"), std::nullopt);
  // A pattern that ends in a separator has no name part and gives nullopt, as a missing folder
  // does.
  EXPECT_EQ(dos_->findFiles("C:\\WORK\\"), std::nullopt);
}

TEST_F(DosFixture, ADriveOnAMissingFolderIsThereButNotReady) {
  // Selecting E: succeeds because the drive exists, but each call below needs its folder and
  // fails. Here 0 stands for the current drive.
  EXPECT_TRUE(dos_->selectDrive('E'));
  EXPECT_FALSE(dos_->driveReady(0));
  EXPECT_TRUE(dos_->driveReady('C'));
  EXPECT_EQ(dos_->findFiles("*.*"), std::nullopt);
  EXPECT_EQ(dos_->hostFolder("\\"), std::nullopt);
  EXPECT_EQ(dos_->diskSpace(0), std::nullopt);
  EXPECT_FALSE(dos_->changeDirectory("\\"));
}

TEST_F(DosFixture, LocatesHostFoldersOnTheDeepestDrive) {
  // D: holds C:'s folder, so Work and everything under it lies inside both drives.
  DriveTable table;
  table.assign('C', c_.path() / "Work");
  table.assign('D', c_.path());
  const Dos dos(table, c_.path() / "Work" / "Letters");
  // The starting folder Work/Letters lies on both drives; the deeper one, C:, is chosen, with the
  // path below it as its directory.
  EXPECT_EQ(dos.currentDrive(), 'C');
  EXPECT_EQ(dos.currentDirectory(), "\\Letters");
  // Games lies only under D:, so D: and its path below D:'s root are returned; d_'s folder is on
  // no drive at all.
  EXPECT_EQ(dos.locate(c_.path() / "Games"), (std::pair<char, std::string>{'D', "\\Games"}));
  EXPECT_EQ(dos.locate(d_.path()), std::nullopt);
  // Starting in a folder no drive holds leaves the DOS at the root of C:.
  const Dos elsewhere(table, d_.path());
  EXPECT_EQ(elsewhere.currentFolder(), c_.path() / "Work");
}

}  // namespace
}  // namespace vant::pc::dos
