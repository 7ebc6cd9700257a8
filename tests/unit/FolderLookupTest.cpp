/*
 * Tests findInFolder, which turns a DOS name into the host entry with the same name in any ASCII
 * case, or into the name as given when there is none.
 */
#include "common/files/FolderLookup.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "ScratchFolder.h"

namespace vant::files {
namespace {

TEST(FolderLookup, FindsTheNameInAnyAsciiCase) {
  struct Case {
    std::vector<std::string> existing;
    std::string dosName;
    std::string expected;
  };
  // An entry in the exact case wins over others. With two case variants and no exact one,
  // Password.dat is the one given. Near misses do not match. Bytes above 127 are compared exactly,
  // so only the identical byte matches.
  const Case cases[] = {
      {{"password.dat"}, "PASSWORD.DAT", "password.dat"},
      {{"Password.Dat", "other"}, "PASSWORD.DAT", "Password.Dat"},
      {{}, "PASSWORD.DAT", "PASSWORD.DAT"},
      {{"PASSWORD.DA", "PASSWORD.DAT.BAK"}, "PASSWORD.DAT", "PASSWORD.DAT"},
      {{"password.dat", "PASSWORD.DAT"}, "PASSWORD.DAT", "PASSWORD.DAT"},
      {{"password.dat", "Password.dat"}, "PASSWORD.DAT", "Password.dat"},
      {{"\xE9.DAT"}, "\xC9.DAT", "\xC9.DAT"},
      {{"\xE9.dat"}, "\xE9.DAT", "\xE9.dat"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    testing::ScratchFolder folder;
    ASSERT_FALSE(folder.path().empty());
    for (const std::string& name : c.existing) std::ofstream(folder.path() / name) << "x";
    EXPECT_EQ(findInFolder(folder.path(), c.dosName), folder.path() / c.expected);
  }
}

TEST(FolderLookup, MissingFolderGivesTheNameAsGiven) {
  // A folder that does not exist also gives the name as given, joined to the folder.
  const std::filesystem::path dir = "/nonexistent/vant-folder";
  EXPECT_EQ(findInFolder(dir, "MENU.DAT"), dir / "MENU.DAT");
}

}  // namespace
}  // namespace vant::files
