/*
 * Tests checkDataFiles and the diagnostic mode of FieldReader. A FieldReader given a problem list
 * and a first line number records faults of form with their lines, yet reads the same values as a
 * plain reader. checkDataFiles collects such faults for the data files in a folder, plus faults of
 * meaning such as out-of-range pages, unknown switches, and missing or surplus lines. Files from
 * the system's own writers must give no report. Hand-made faults must each be reported with file
 * and line, in a fixed order.
 */
#include "common/files/DataFileCheck.h"

#include <gtest/gtest.h>

#include <fstream>

#include "ScratchFolder.h"
#include "common/files/ConfigFile.h"
#include "common/files/EditHandOver.h"
#include "common/files/FieldReader.h"
#include "common/files/LogoFile.h"
#include "common/files/ModeFile.h"
#include "common/files/ModuleFile.h"
#include "common/files/PageFile.h"
#include "common/files/StoredPasswordFile.h"
#include "common/files/SwitchFile.h"
#include "common/files/TimeFile.h"
#include "common/files/TimedAppFile.h"
#include "common/files/WhereFile.h"

namespace vant::files {
namespace {

TEST(FieldReaderDiagnosticsTest, NotesFaultsOfFormAtTheirLinesAndReadsAsBefore) {
  const std::string bytes =
      "\"open,C:\r\n"      // line 1: a quote never closed
      "\"A\"x,12,abc\r\n"  // line 2: text after the quote; a text where a number is
      "\"B\",7\r\n";
  std::vector<ReadProblem> problems;
  FieldReader diagnostic(bytes, problems, 10);
  FieldReader plain(bytes);
  EXPECT_EQ(diagnostic.readString(), plain.readString());
  EXPECT_TRUE(diagnostic.lastItemQuoted());
  EXPECT_EQ(diagnostic.readString(), plain.readString());
  EXPECT_EQ(diagnostic.readNumber(), plain.readNumber());
  EXPECT_FALSE(diagnostic.lastItemQuoted());
  // "abc" where a number belongs reads as 0 and is noted, as problems[2] shows.
  EXPECT_EQ(diagnostic.readNumber(), plain.readNumber());
  EXPECT_EQ(diagnostic.readString(), plain.readString());
  EXPECT_EQ(diagnostic.readNumber(), 7);
  ASSERT_EQ(problems.size(), 3u);
  EXPECT_EQ(problems[0].line, 10);
  EXPECT_NE(problems[0].text.find("the quote is not closed"), std::string::npos);
  EXPECT_EQ(problems[1], (ReadProblem{11, "text after the closing quote is not read: \"A\""}));
  EXPECT_EQ(problems[2], (ReadProblem{11, "a text where a number belongs: \"abc\" (read as 0)"}));
}

class DataFileCheckTest : public ::testing::Test {
 protected:
  // Writes raw bytes under the given name, so a test can put files in forms no writer produces.
  void write(const std::string& name, const std::string& bytes) {
    std::ofstream(folder_.path() / name, std::ios::binary) << bytes;
  }
  testing::ScratchFolder folder_;
};

TEST_F(DataFileCheckTest, WhatTheSystemsOwnWritersWriteIsClean) {
  const auto& dir = folder_.path();
  // Long fields, a high byte, and pages 1 and 40 at the ends of the page range show that writer
  // output at these extremes is not reported.
  ASSERT_TRUE(writeInstallConfig(dir, {"C:", ".local\\share\\vant", "", "YES"}));
  ASSERT_TRUE(writeBlankingDelay(dir, 2.5));
  ASSERT_TRUE(writeOpeningPage(dir, " 7 "));
  ASSERT_TRUE(writeReturnPoint(dir, ViewMode::Page, 40));
  ASSERT_TRUE(writeTimedApp(dir, {"09:30:00",
                                  "PM",
                                  "",
                                  "C:",
                                  "WORK",
                                  "backup",
                                  {"Yes", "No ", "No ", "Yes", "No ", "No ", "Yes"}}));
  ASSERT_TRUE(writeIconApp(dir, 3, {"Calculator", "C", "TOOLS", "bc -q"}));
  ASSERT_TRUE(writeEditHandOver(dir, {"PAGE12.DAT", 20}));
  ASSERT_TRUE(writeStoredPassword(dir, ProtectedAction::Setup, {1234.5, "abcdef"}));
  ASSERT_TRUE(writeLogo(dir, {"Line one", "", "Line three is long and cut"}));
  ASSERT_TRUE(writeNoTreeSwitch(dir));
  write("CDIRTREE.001", "C:\\DOS\r\nC:\\DOS\\UTIL\r\nC:\\WP\r\n");
  PageFile page;
  page.pageTitle = "Twenty-one characters";
  // Nineteen lines are filled; the remaining lines keep their default value.
  for (std::size_t i = 0; i < 19; ++i) {
    page.lines[i] = {std::string(30, 'T'),
                     "D:",
                     std::string(59, 'd'),
                     "\xFE" + std::string(60, 'r'),
                     "A",
                     123456789,
                     "abcdef",
                     std::string(60, 'b'),
                     "after"};
  }
  ASSERT_TRUE(writePageFile(dir, 1, page));
  ASSERT_TRUE(writePageFile(dir, 40, page, 3));
  EXPECT_EQ(checkDataFiles(dir), std::vector<FileProblem>{});
}

TEST_F(DataFileCheckTest, EachFaultIsToldWithItsFileAndLine) {
  std::string page =
      "\"Work\"\r\n"
      "\"Editor\",\"C:\",\"\",\"vi\",\"N\",0,\"nocode\",\"\",\"Bye\r\n"
      "\"Shell\",\"C:\",\"\",\"sh\",\"X\",0,\"nocode\",\"\",\"\"\r\n"
      "\"\",\"C:\",\"\",\"\",\"B\",0,\"nocode\",\"\"\r\n"
      "42,\"C:\",\"\",\"bc\",\"N\",\"abc\",\"nocode\",\"\",\"\"\r\n";
  for (int n = 5; n <= 21; ++n) page += "\"\",\"C:\",\"\",\"\",\"B\",0,\"nocode\",\"\",\"\"\r\n";
  write("page3.dat", page);
  write("CONFIG.IFO", "\"C:\",\"VANT\",\"\",\"MAYBE\"\r\n");
  write("ORVLMODE.DAT", " 55 \r\n");
  write("TIME_EXE.DAT",
        "09:30:00\r\nAM\r\n\r\nC:\r\nWORK\r\nrun, now\r\n\"Yes\"\r\n\"Maybe\"\r\n\"No \"\r\n");
  write("MODULE2.DAT", "Editor\r\nC\r\n");
  write("CDIRTREE.001", "C:\\A\r\n\r\nC:\\B\r\nC:\\C\r\n");
  write("APP.DAT", "\"PAGE41.DAT\",0\r\n");
  write("ORVLLOGO.IFO", "one\r\ntwo\r\nthree\r\nfour\r\n");
  const std::vector<FileProblem> expected{
      {"CONFIG.IFO", 1, "unknown blanking switch \"MAYBE\": \"YES\" or \"NO\" belongs here"},
      {"ORVLMODE.DAT", 1, "the opening page 55 is not between 1 and 40"},
      {"TIME_EXE.DAT", 6,
       "a comma splits the line into 2 items: what follows it is read as the "
       "next line"},
      {"TIME_EXE.DAT", 8, "unknown Monday \"Maybe\": \"Yes\" or \"No \" belongs here"},
      {"TIME_EXE.DAT", 10, "the line is missing: the Wednesday reads as empty"},
      {"TIME_EXE.DAT", 11, "the line is missing: the Thursday reads as empty"},
      {"TIME_EXE.DAT", 12, "the line is missing: the Friday reads as empty"},
      {"TIME_EXE.DAT", 13, "the line is missing: the Saturday reads as empty"},
      {"APP.DAT", 1, "\"PAGE41.DAT\" names no page file (PAGE1.DAT to PAGE40.DAT)"},
      {"ORVLLOGO.IFO", 4, "a 4th logo line (3 fit): it and the lines after it are never read"},
      {"CDIRTREE.001", 2, "an empty line ends the list: the 2 lines after it are never read"},
      {"page3.dat", 2,
       "the quote is not closed: the item runs to the line end, with the commas "
       "and items after the quote in it"},
      {"page3.dat", 3, "unknown access code \"X\": \"A\", \"Y\", \"B\" or \"N\" belongs here"},
      {"page3.dat", 4, "8 items where 9 belong: the rest are taken from the lines after it"},
      {"page3.dat", 5, "a text where a number belongs: \"abc\" (read as 0)"},
      {"page3.dat", 5, "a number where a text belongs: the title 42"},
      {"page3.dat", 22,
       "a 21st application line (20 fit): it and the lines after it are never read"},
      {"MODULE2.DAT", 3, "the line is missing: the directory reads as empty"},
      {"MODULE2.DAT", 4, "the line is missing: the run file reads as empty"},
  };
  EXPECT_EQ(checkDataFiles(folder_.path()), expected);
}

TEST_F(DataFileCheckTest, AnEmptyDriveEndsThePageForTheMenuOnlyWhenLinesFollowIt) {
  // Three kinds of application line: unused with a drive, unused without a drive, and in use.
  const std::string empty = "\"\",\"C:\",\"\",\"\",\"B\",0,\"nocode\",\"\",\"\"\r\n";
  const std::string noDrive = "\"\",\"\",\"\",\"\",\"B\",0,\"nocode\",\"\",\"\"\r\n";
  const std::string used = "\"Mail\",\"C:\",\"\",\"mutt\",\"N\",0,\"nocode\",\"\",\"\"\r\n";
  write("PAGE1.DAT", "\"Last\"\r\n" + used + noDrive + empty);
  write("PAGE2.DAT", "\"Hides\"\r\n" + noDrive + empty + used);
  const auto problems = checkDataFiles(folder_.path());
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_EQ(problems[0],
            (FileProblem{"PAGE2.DAT", 2,
                         "an empty drive ends the page for the menu: the lines after it are "
                         "not shown"}));
}

}  // namespace
}  // namespace vant::files
