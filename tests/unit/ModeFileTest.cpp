#include "common/files/ModeFile.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "DataFolderTest.h"
#include "common/files/PageFile.h"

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

TEST_F(ModeFileTest, ReadsThePageAsWrittenOrFallsBackToTitles) {
  // A number outside 1 to 40 still opens a page: the menu wraps it (0 and -5 the last page, 41
  // the first), as it wraps PgUp on page 1.
  struct Case {
    std::optional<std::string> bytes;
    std::optional<int> page;
    int shown = 0;  // the page the menu opens on
  };
  const Case cases[] = {
      {"7\r\n", 7, 7},
      {" 40 \r\n", 40, 40},
      {"2.5\r\n", 2, 2},
      {"0.5\r\n", 0, 40},
      {"0\r\n", 0, 40},
      {"41\r\n", 41, 1},
      {"-5\r\n", -5, 40},
      {"page\r\n", 0, 40},
      {std::nullopt, std::nullopt},
      {"", std::nullopt},
      {"99999\r\n", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(visible(c.bytes.value_or("(no file)")));
    putFile("ORVLMODE.DAT", c.bytes);
    const std::optional<int> page = readOpeningPage(dir());
    EXPECT_EQ(page, c.page);
    if (page) {
      EXPECT_EQ(wrappedPage(*page), c.shown);
    }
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
