#include "common/files/ModeFile.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "DataFolderTest.h"

namespace vant::files {
namespace {

using testing::visible;

class ModeFileTest : public testing::DataFolderTest {};

TEST_F(ModeFileTest, WritesOnlyAPageNumber) {
  struct Case {
    std::string typed;
    bool written;
    std::string bytes;  // of the file afterwards; it held "5" before
  };
  const Case cases[] = {
      {"7", true, "7\r\n"},   {" 12 ", true, "12\r\n"}, {"40", true, "40\r\n"},
      {"07", true, "07\r\n"}, {"41", false, "5\r\n"},   {"0", false, "5\r\n"},
      {"", false, "5\r\n"},   {"-3", false, "5\r\n"},   {"0.5", true, "0.5\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    putFile("ORVLMODE.DAT", "5\r\n");
    EXPECT_EQ(writeOpeningPage(dir(), c.typed), c.written);
    EXPECT_EQ(fileBytes("ORVLMODE.DAT"), c.bytes);
  }
}

TEST_F(ModeFileTest, ReadsAPageOrFallsBackToTitles) {
  struct Case {
    std::optional<std::string> bytes;
    std::optional<int> page;
  };
  const Case cases[] = {
      {"7\r\n", 7},
      {" 40 \r\n", 40},
      {"2.5\r\n", 2},
      {"0.5\r\n", std::nullopt},
      {std::nullopt, std::nullopt},
      {"", std::nullopt},
      {"0\r\n", std::nullopt},
      {"41\r\n", std::nullopt},
      {"page\r\n", std::nullopt},
      {"99999\r\n", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(visible(c.bytes.value_or("(no file)")));
    putFile("ORVLMODE.DAT", c.bytes);
    EXPECT_EQ(readOpeningPage(dir()), c.page);
  }
}

TEST_F(ModeFileTest, TitlesModeDeletesTheFile) {
  ASSERT_TRUE(writeOpeningPage(dir(), "7"));
  EXPECT_TRUE(deleteOpeningPage(dir()));
  EXPECT_TRUE(fileNames().empty());
  EXPECT_TRUE(deleteOpeningPage(dir()));
}

}  // namespace
}  // namespace vant::files
