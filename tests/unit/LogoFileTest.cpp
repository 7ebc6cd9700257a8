/*
 * Checks the logo file ORVLLOGO.IFO in the data folder. readLogo gives three lines, each cut or
 * padded with blanks to 22 characters, filling missing lines with blanks, and gives nullopt when
 * there is no file. writeLogo writes three such lines, each ending in CR LF. builtInLogo must fit
 * kLogoWidth on every line.
 */
#include "common/files/LogoFile.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "DataFolderTest.h"

namespace vant::files {
namespace {

using testing::visible;

class LogoFileTest : public testing::DataFolderTest {};

// A line of 22 blanks, which is what an absent or empty logo line becomes.
const std::string kBlank(22, ' ');

// A bare LF also ends a line, a fourth line is ignored, and a leading empty line stays as the
// blank first line. Quotes and commas are plain text here.
TEST_F(LogoFileTest, ReadsUpToThreeLinesCutOrPadded) {
  struct Case {
    std::string bytes;
    LogoLines lines;
  };
  const Case cases[] = {
      {"", {kBlank, kBlank, kBlank}},
      {"Acme, \"Inc\"\r\n", {"Acme, \"Inc\"           ", kBlank, kBlank}},
      {"A line much longer than twenty-two\r\nB\nC\r\nD\r\n",
       {"A line much longer tha", "B                     ", "C                     "}},
      {"\r\nMiddle", {kBlank, "Middle                ", kBlank}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(visible(c.bytes));
    putFile("ORVLLOGO.IFO", c.bytes);
    EXPECT_EQ(readLogo(dir()), c.lines);
  }
  // A nullopt makes putFile remove the file.
  putFile("ORVLLOGO.IFO", std::nullopt);
  EXPECT_EQ(readLogo(dir()), std::nullopt);
}

// The empty middle line is written as 22 blanks, and the long third line is cut to 22 characters.
TEST_F(LogoFileTest, WritesThreeLinesOfTwentyTwo) {
  ASSERT_TRUE(writeLogo(dir(), {"Acme", "", "A line much longer than twenty-two"}));
  EXPECT_EQ(fileBytes("ORVLLOGO.IFO"),
            "Acme                  \r\n" + kBlank + "\r\nA line much longer tha\r\n");
}

TEST(LogoLines, BuiltInLogoFitsTheLogoPanel) {
  const LogoLines logo = builtInLogo();
  EXPECT_EQ(logo[0], "Orvaldex VANT (tm) V.2");
  for (const std::string& line : logo) EXPECT_EQ(line.size(), kLogoWidth);
}

}  // namespace
}  // namespace vant::files
