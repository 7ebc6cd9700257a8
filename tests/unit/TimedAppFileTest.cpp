/*
 * Tests the timed-application file TIME_EXE.DAT: six unquoted lines (time, half of day, run date,
 * drive, directory, run file), then seven quoted weekday flags, each line ending in CRLF. An empty
 * TimedApp round-trips too. Deleting twice succeeds, and a deleted file reads as nullopt. The file
 * is found under a lower-case name, and lines missing from a short file read as empty strings.
 */
#include "common/files/TimedAppFile.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "DataFolderTest.h"

namespace vant::files {
namespace {

using testing::visible;

class TimedAppFileTest : public testing::DataFolderTest {};

TimedApp weeklyWordProcessor() {
  return {
      "08:30:00", "PM", "", "C:", "WP", "WP", {"Yes", "No ", "Yes", "Yes", "Yes", "Yes", "No "}};
}

TEST_F(TimedAppFileTest, WritesSixPlainLinesThenSevenQuotedFlags) {
  ASSERT_TRUE(writeTimedApp(dir(), weeklyWordProcessor()));
  EXPECT_EQ(fileBytes("TIME_EXE.DAT"),
            "08:30:00\r\nPM\r\n\r\nC:\r\nWP\r\nWP\r\n"
            "\"Yes\"\r\n\"No \"\r\n\"Yes\"\r\n\"Yes\"\r\n\"Yes\"\r\n\"Yes\"\r\n\"No \"\r\n");
}

TEST_F(TimedAppFileTest, ReadsBackAsWritten) {
  TimedApp dated = weeklyWordProcessor();
  dated.halfOfDay = "AM";
  dated.runDate = "12-31-99";
  dated.directory = "";
  dated.runFile = "BACKUP /ALL";
  const TimedApp apps[] = {weeklyWordProcessor(), dated, TimedApp{}};
  for (const TimedApp& app : apps) {
    SCOPED_TRACE(app.runFile);
    ASSERT_TRUE(writeTimedApp(dir(), app));
    // TimedApp's == compares every field, all seven flags included.
    EXPECT_EQ(readTimedApp(dir()), app);
  }
  EXPECT_TRUE(deleteTimedApp(dir()));
  EXPECT_EQ(readTimedApp(dir()), std::nullopt);
  EXPECT_TRUE(deleteTimedApp(dir()));
}

TEST_F(TimedAppFileTest, ShortFileReadsTheRestAsEmpty) {
  // Only two of the seven flags are present, so flags 2 to 6 come back empty.
  putFile("time_exe.dat", "08:30:00\r\nPM\r\n\r\nC:\r\nWP\r\nWP\r\n\"Yes\"\r\n\"No \"\r\n");
  const std::optional<TimedApp> app = readTimedApp(dir());
  ASSERT_TRUE(app.has_value());
  EXPECT_EQ(app->runDate, "");
  EXPECT_EQ(app->drive, "C:");
  EXPECT_EQ(app->weekdayFlags[1], "No ");
  EXPECT_EQ(app->weekdayFlags[2], "");
  EXPECT_EQ(app->weekdayFlags[6], "");
}

}  // namespace
}  // namespace vant::files
