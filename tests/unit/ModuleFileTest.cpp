/*
 * Checks the module files, where icon number n from 1 to 9 has a file MODULEn.DAT holding an
 * IconApp as four text fields, one per CR LF line. writeIconApp and readIconApp round-trip them,
 * and a comma inside a line splits it into two fields on reading. deleteIconApp removes the file.
 * A number outside the nine has no file name, and every call with it refuses.
 */
#include "common/files/ModuleFile.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "DataFolderTest.h"

namespace vant::files {
namespace {

using testing::visible;

class ModuleFileTest : public testing::DataFolderTest {};

// Modules 1 and 9 are the ends of the range. An all-empty app also round-trips, and the backslash
// is kept as written.
TEST_F(ModuleFileTest, FourPlainLinesReadBack) {
  const IconApp apps[] = {
      {"Word Processor", "C", "APPS\\WP", "WP /N"},
      {"Root program", "D", "", "GO"},
      {"", "", "", ""},
  };
  for (int module : {1, 9}) {
    for (const IconApp& app : apps) {
      SCOPED_TRACE(std::to_string(module) + " " + app.title);
      ASSERT_TRUE(writeIconApp(dir(), module, app));
      EXPECT_EQ(readIconApp(dir(), module), app);
    }
  }
  ASSERT_TRUE(writeIconApp(dir(), 3, apps[0]));
  EXPECT_EQ(fileBytes("MODULE3.DAT"), "Word Processor\r\nC\r\nAPPS\\WP\r\nWP /N\r\n");
}

// "Mail, News" reads as the two fields "Mail" and "News". The blank after the comma is dropped,
// the later lines shift down by one field, and the fourth line is never read.
TEST_F(ModuleFileTest, ACommaSplitsTheLineItIsIn) {
  putFile("MODULE2.DAT", "Mail, News\r\nC\r\nNET\r\nMAIL\r\n");
  EXPECT_EQ(readIconApp(dir(), 2), (IconApp{"Mail", "News", "C", "NET"}));
}

// For 0 and 10 the name is empty, and write, read and delete all fail without creating any file.
TEST_F(ModuleFileTest, NumbersOutsideTheNineHaveNoFile) {
  EXPECT_EQ(moduleFileName(1), "MODULE1.DAT");
  EXPECT_EQ(moduleFileName(9), "MODULE9.DAT");
  for (int module : {0, 10}) {
    SCOPED_TRACE(module);
    EXPECT_EQ(moduleFileName(module), "");
    EXPECT_FALSE(writeIconApp(dir(), module, {"T", "C", "", "GO"}));
    EXPECT_EQ(readIconApp(dir(), module), std::nullopt);
    EXPECT_FALSE(deleteIconApp(dir(), module));
  }
  EXPECT_TRUE(fileNames().empty());
}

// Deleting an application that is already gone still reports success.
TEST_F(ModuleFileTest, DeleteTakesTheApplicationAway) {
  ASSERT_TRUE(writeIconApp(dir(), 4, {"T", "C", "", "GO"}));
  EXPECT_TRUE(deleteIconApp(dir(), 4));
  EXPECT_EQ(readIconApp(dir(), 4), std::nullopt);
  EXPECT_TRUE(deleteIconApp(dir(), 4));
}

// The lowercase file name is found, and missing lines read as empty fields.
TEST_F(ModuleFileTest, ShortFileReadsTheRestAsEmpty) {
  putFile("module5.dat", "Title only\r\n");
  EXPECT_EQ(readIconApp(dir(), 5), (IconApp{"Title only", "", "", ""}));
}

}  // namespace
}  // namespace vant::files
