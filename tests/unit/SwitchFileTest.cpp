/*
 * Tests the switch file kNoTreeFile, whose presence alone is the switch. Writing it any number of
 * times leaves the same single CRLF line. Presence and deletion find the name whatever its letter
 * case. Deleting an absent file reports success, even in a folder that does not exist. A directory
 * under the name is not a switch, and deleteIfPresent leaves it and reports failure.
 */
#include "common/files/SwitchFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "DataFolderTest.h"

namespace vant::files {
namespace {

class SwitchFileTest : public testing::DataFolderTest {};

TEST_F(SwitchFileTest, NoTreeSwitchIsOneLineHoweverOftenWritten) {
  EXPECT_FALSE(isPresent(dir(), kNoTreeFile));
  ASSERT_TRUE(writeNoTreeSwitch(dir()));
  // The second write replaces the line rather than appending a copy.
  ASSERT_TRUE(writeNoTreeSwitch(dir()));
  EXPECT_TRUE(isPresent(dir(), kNoTreeFile));
  EXPECT_EQ(fileBytes("NOTREE.IFO"), "Do not update directory file at startup.\r\n");
  EXPECT_TRUE(deleteIfPresent(dir(), kNoTreeFile));
  EXPECT_FALSE(isPresent(dir(), kNoTreeFile));
}

TEST_F(SwitchFileTest, PresenceAndDeletionWhateverTheNameCase) {
  putFile("notree.ifo", "");
  EXPECT_TRUE(isPresent(dir(), "NOTREE.IFO"));
  EXPECT_TRUE(deleteIfPresent(dir(), "NOTREE.IFO"));
  EXPECT_TRUE(fileNames().empty());
}

TEST_F(SwitchFileTest, DeletingWhatIsNotThereIsNoError) {
  EXPECT_TRUE(deleteIfPresent(dir(), "NOTREE.IFO"));
  EXPECT_TRUE(deleteIfPresent(dir() / "MISSING", "NOTREE.IFO"));
}

TEST_F(SwitchFileTest, AFolderUnderTheNameIsNoSwitchAndStays) {
  std::filesystem::create_directory(dir() / "NOTREE.IFO");
  EXPECT_FALSE(isPresent(dir(), kNoTreeFile));
  EXPECT_FALSE(deleteIfPresent(dir(), kNoTreeFile));
  EXPECT_EQ(fileNames(), std::vector<std::string>{"NOTREE.IFO"});
}

}  // namespace
}  // namespace vant::files
