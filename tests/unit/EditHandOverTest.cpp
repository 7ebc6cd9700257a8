/*
 * Tests the APP.DAT hand-over of a page file name and a number, using the data folder from
 * DataFolderTest. Writing gives the quoted name, a comma, the number and CRLF, and reading brings
 * the same pair back. Hand-written files show how reading handles missing parts and numbers out of
 * range.
 */
#include "common/files/EditHandOver.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "DataFolderTest.h"

namespace vant::files {
namespace {

using testing::visible;

class EditHandOverTest : public testing::DataFolderTest {};

TEST_F(EditHandOverTest, WritesTheExampleAndReadsItBack) {
  ASSERT_TRUE(writeEditHandOver(dir(), {"PAGE3.DAT", 0}));
  EXPECT_EQ(fileBytes("APP.DAT"), "\"PAGE3.DAT\",0\r\n");
  EXPECT_EQ(readEditHandOver(dir()), (EditHandOver{"PAGE3.DAT", 0}));
  ASSERT_TRUE(writeEditHandOver(dir(), {"PAGE40.DAT", 20}));
  EXPECT_EQ(readEditHandOver(dir()), (EditHandOver{"PAGE40.DAT", 20}));
}

TEST_F(EditHandOverTest, HandWrittenFiles) {
  struct Case {
    std::optional<std::string> bytes;
    std::optional<EditHandOver> expected;
  };
  // A missing file, an empty file and a blank line give nothing, and a missing number reads as 0.
  // Worked: 21, -1 and 1e9 all become 0 and 2.5 becomes 2, while 7 and 20 are kept.
  const Case cases[] = {
      {std::nullopt, std::nullopt},
      {"", std::nullopt},
      {"\r\n", std::nullopt},
      {"\"PAGE3.DAT\"\r\n", EditHandOver{"PAGE3.DAT", 0}},
      {"PAGE3.DAT , 7\n", EditHandOver{"PAGE3.DAT", 7}},
      {"\"PAGE3.DAT\",21\r\n", EditHandOver{"PAGE3.DAT", 0}},
      {"\"PAGE3.DAT\",-1\r\n", EditHandOver{"PAGE3.DAT", 0}},
      {"\"PAGE3.DAT\",1e9\r\n", EditHandOver{"PAGE3.DAT", 0}},
      {"\"PAGE3.DAT\",2.5\r\n", EditHandOver{"PAGE3.DAT", 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(visible(c.bytes.value_or("(no file)")));
    putFile("APP.DAT", c.bytes);
    EXPECT_EQ(readEditHandOver(dir()), c.expected);
  }
}

}  // namespace
}  // namespace vant::files
