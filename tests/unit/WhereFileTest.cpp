/*
 * Tests the file WHERE123.DAT, where writeReturnPoint stores three CRLF-ended integers and
 * readReturnPoint parses them back into a ReturnPoint. The second line holds the view mode, 1 for
 * Page and 0 for Titles. Writing is strict: a refused Page number returns false and leaves the
 * earlier file as it was. Reading is lenient: it takes out-of-range pages and comma-separated
 * lines, but rejects a missing file, a short file, an unknown mode and a number it cannot parse.
 */
#include "common/files/WhereFile.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "DataFolderTest.h"

namespace vant::files {
namespace {

using testing::visible;

class WhereFileTest : public testing::DataFolderTest {};

TEST_F(WhereFileTest, WritesThreeIntegerLines) {
  ASSERT_TRUE(writeReturnPoint(dir(), ViewMode::Page, 7));
  // The mode line reads 1 for Page, and every line ends in CRLF, trailing one included.
  EXPECT_EQ(fileBytes("WHERE123.DAT"), "1\r\n1\r\n7\r\n");
  EXPECT_EQ(readReturnPoint(dir()), (ReturnPoint{true, ViewMode::Page, 7}));
  ASSERT_TRUE(writeReturnPoint(dir(), ViewMode::Titles, 40));
  // Titles mode writes 0 on the mode line, and 40 is taken as a title position.
  EXPECT_EQ(fileBytes("WHERE123.DAT"), "1\r\n0\r\n40\r\n");
  EXPECT_EQ(readReturnPoint(dir()), (ReturnPoint{true, ViewMode::Titles, 40}));
}

TEST_F(WhereFileTest, RefusesAPageTheNextStartWouldNotTake) {
  ASSERT_TRUE(writeReturnPoint(dir(), ViewMode::Page, 7));
  // Pages 0 and 41 are both refused while 7 was not, so the file must still hold the earlier
  // write.
  EXPECT_FALSE(writeReturnPoint(dir(), ViewMode::Page, 0));
  EXPECT_FALSE(writeReturnPoint(dir(), ViewMode::Page, 41));
  EXPECT_EQ(fileBytes("WHERE123.DAT"), "1\r\n1\r\n7\r\n");
}

TEST_F(WhereFileTest, HandWrittenFiles) {
  struct Case {
    std::optional<std::string> bytes;
    std::optional<ReturnPoint> expected;
  };
  // A nullopt in bytes puts no file at all, which reads as nullopt just like an empty file, a file
  // one line short, mode 2 or the non-integer 1e9; out-of-range pages such as 0, 41 and -5 still
  // parse.
  const Case cases[] = {
      {"1\r\n1\r\n7\r\n", ReturnPoint{true, ViewMode::Page, 7}},
      {"1,0,3\n", ReturnPoint{true, ViewMode::Titles, 3}},
      {"0\r\n1\r\n7\r\n", ReturnPoint{false, ViewMode::Page, 7}},
      {std::nullopt, std::nullopt},
      {"", std::nullopt},
      {"1\r\n1\r\n", std::nullopt},
      {"1\r\n2\r\n7\r\n", std::nullopt},
      // Still a return from a launch: the menu wraps the page.
      {"1\r\n1\r\n0\r\n", ReturnPoint{true, ViewMode::Page, 0}},
      {"1\r\n0\r\n41\r\n", ReturnPoint{true, ViewMode::Titles, 41}},
      {"1\r\n1\r\n-5\r\n", ReturnPoint{true, ViewMode::Page, -5}},
      {"1\r\n1\r\n1e9\r\n", std::nullopt},
  };
  for (const Case& c : cases) {
    // Each failure is labelled with the case's bytes, or "(no file)" when the case puts no file.
    SCOPED_TRACE(visible(c.bytes.value_or("(no file)")));
    putFile("WHERE123.DAT", c.bytes);
    EXPECT_EQ(readReturnPoint(dir()), c.expected);
  }
}

}  // namespace
}  // namespace vant::files
