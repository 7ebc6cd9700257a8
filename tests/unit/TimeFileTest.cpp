/*
 * Tests the blanking-delay file TIME.DAT. A write stores the seconds as one line with a blank on
 * either side and a CRLF; 0.5 and -5 are written as 1. A read rounds to a whole number. A missing
 * file, or one that does not start with a usable number, reads as 30 seconds, while trailing words
 * and quotes around the number are tolerated.
 */
#include "common/files/TimeFile.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "DataFolderTest.h"

namespace vant::files {
namespace {

using testing::visible;

class TimeFileTest : public testing::DataFolderTest {};

TEST_F(TimeFileTest, WritesThePlainNumberLine) {
  struct Case {
    double seconds;
    std::string bytes;
    std::int32_t readBack;
  };
  // 2.5 reads back as 2 and 3.5 as 4, so a half rounds to the even neighbour.
  const Case cases[] = {
      {30, " 30 \r\n", 30},  {999, " 999 \r\n", 999}, {2.5, " 2.5 \r\n", 2},
      {3.5, " 3.5 \r\n", 4}, {0.5, " 1 \r\n", 1},     {-5, " 1 \r\n", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.seconds);
    ASSERT_TRUE(writeBlankingDelay(dir(), c.seconds));
    EXPECT_EQ(fileBytes("TIME.DAT"), c.bytes);
    EXPECT_EQ(readBlankingDelay(dir()), c.readBack);
  }
}

TEST_F(TimeFileTest, MissingOrUnreadableFileMeansThirtySeconds) {
  struct Case {
    std::optional<std::string> bytes;
    std::int32_t delay;
  };
  // "1e10" also falls back to 30, the same as having no file.
  const Case cases[] = {
      {std::nullopt, 30},      {"", 30},         {"\r\n", 30},
      {"soon\r\n", 30},        {"1e10\r\n", 30}, {"45\n", 45},
      {" 12 seconds\r\n", 12}, {"\"7\"\r\n", 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(visible(c.bytes.value_or("(no file)")));
    putFile("TIME.DAT", c.bytes);
    EXPECT_EQ(readBlankingDelay(dir()), c.delay);
  }
}

}  // namespace
}  // namespace vant::files
