/*
 * Checks the DOS batch text and the command line built to launch an application line, and the pair
 * of files a launch writes. launchBatchText lays out a fixed sequence: clear screen, an optional
 * before-prompt, the Loading line, the drive and directory change, the command, an optional
 * after-prompt, the Returning line, then back to the home drive and folder and ORVLMNU. The
 * escaping cases pin that shown texts are made literal for the interpreter while the command
 * passes as given. writeLaunchFiles writes the batch file and a return point together, and
 * deleteLaunchFiles leaves a batch file alone when no return point is beside it.
 */
#include "common/files/LaunchBatch.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "DataFolderTest.h"

namespace vant::files {
namespace {

using testing::visible;

// The tests compare bytes, so the padding spaces in these lines matter.
const std::string kLoading = "ECHO         Loading: ";
const std::string kWait = "    Please Wait !";
const std::string kReturning = "ECHO         Returning to Orvaldex VANT       Please Wait !";

AppLine wordProcessor() {
  AppLine line;
  line.title = "Word Processor";
  line.directory = "WORD";
  line.runFile = "WORD";
  return line;
}

TEST(LaunchBatch, LineWithoutPromptsGivesElevenLines) {
  // From @ECHO OFF to ORVLMNU there are eleven lines; the last has no CRLF and keeps its two
  // trailing spaces.
  EXPECT_EQ(launchBatchText(wordProcessor(), "WORD", "C:", "VANT"),
            "@ECHO OFF\r\n"
            "CLS\r\n" +
                kLoading + "Word Processor" + kWait +
                "\r\n"
                "C:\r\n"
                "CD\\WORD\r\n"
                "WORD\r\n" +
                kReturning +
                "\r\n"
                "CD\\\r\n"
                "C:\r\n"
                "CD\\VANT\r\n"
                "ORVLMNU  ");
}

TEST(LaunchBatch, PromptsAroundTheApplication) {
  AppLine line = wordProcessor();
  line.drive = "D:";
  line.directory = "";
  line.beforePrompt = "Insert the data disk";
  line.afterPrompt = "Remove it again";
  // An empty directory or home folder gives a bare CD\, and each prompt's ECHO is followed by ECHO
  // ., PAUSE and ECHO .
  EXPECT_EQ(launchBatchText(line, "CALL GO x", "C:", ""),
            "@ECHO OFF\r\n"
            "CLS\r\n"
            "ECHO Insert the data disk\r\n"
            "ECHO .\r\n"
            "PAUSE\r\n"
            "ECHO .\r\n" +
                kLoading + "Word Processor" + kWait +
                "\r\n"
                "D:\r\n"
                "CD\\\r\n"
                "CALL GO x\r\n"
                "CLS\r\n"
                "ECHO Remove it again\r\n"
                "ECHO .\r\n"
                "PAUSE\r\n"
                "ECHO .\r\n" +
                kReturning +
                "\r\n"
                "CD\\\r\n"
                "C:\r\n"
                "CD\\\r\n"
                "ORVLMNU  ");
}

TEST(LaunchBatch, ShownTextsCannotRedirectPipeOrRunCommands) {
  AppLine line = wordProcessor();
  line.title = "A>B<C|D&E^F";
  line.beforePrompt = "copy a > nul & del x";
  line.afterPrompt = "two\r\nDEL *.*\nlines";
  AppLine quoted = line;
  // After an unclosed quote nothing is escaped, so the final | stays bare while the & between the
  // quotes gets its caret.
  quoted.title = "Say \"a > b\" & go \"open | end";
  const std::string text = launchBatchText(line, "WORD > LOG.TXT", "C:", "VANT");
  SCOPED_TRACE(visible(text));
  // Outside quotes each of > < | & ^ gets a caret; line breaks in a prompt become one space per
  // byte, so CR LF gives two spaces and the lone LF one.
  EXPECT_NE(text.find("\r\n" + kLoading + "A^>B^<C^|D^&E^^F" + kWait + "\r\n"), std::string::npos);
  EXPECT_NE(text.find("\r\nECHO copy a ^> nul ^& del x\r\n"), std::string::npos);
  EXPECT_NE(text.find("\r\nECHO two  DEL *.* lines\r\n"), std::string::npos);
  // The command is the user's own and keeps its redirection.
  EXPECT_NE(text.find("\r\nWORD > LOG.TXT\r\n"), std::string::npos);
  // Quoted text is already literal to the interpreter; a caret there would be shown.
  EXPECT_NE(launchBatchText(quoted, "WORD", "C:", "VANT")
                .find("\r\n" + kLoading + "Say \"a > b\" ^& go \"open | end" + kWait + "\r\n"),
            std::string::npos);
}

TEST(LaunchBatch, ShownTextsAreNeitherVariablesNorEchoSwitches) {
  struct Case {
    std::string text;    // prompt and title
    std::string prompt;  // its ECHO line
    std::string title;   // what the Loading line holds of it
  };
  // Percent signs double so nothing expands; a text that is blank, whitespace, or on or off in any
  // case with surrounding spaces is written as ECHO. with no space, so ECHO neither switches nor
  // prints its state; CR and LF turn to spaces while a tab stays.
  const Case cases[] = {
      {"Pct 50% off", "ECHO Pct 50%% off", "Pct 50%% off"},
      {"%PATH% %1 \"%0\"", "ECHO %%PATH%% %%1 \"%%0\"", "%%PATH%% %%1 \"%%0\""},
      {"ON", "ECHO.ON", "ON"},
      {" off ", "ECHO. off ", " off "},
      {"Off", "ECHO.Off", "Off"},
      {" ", "ECHO. ", " "},
      {"\t\r\n", "ECHO.\t  ", "\t  "},
      // Ordinary texts keep their bytes, even when they start with a switch word.
      {"On the road", "ECHO On the road", "On the road"},
      {".ON", "ECHO .ON", ".ON"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(visible(c.text));
    AppLine line = wordProcessor();
    line.title = c.text;
    line.beforePrompt = c.text;
    line.afterPrompt = c.text;
    const std::string text = launchBatchText(line, "WORD", "C:", "VANT");
    SCOPED_TRACE(visible(text));
    // Before and after the application.
    const std::string prompt = "\r\nCLS\r\n" + c.prompt + "\r\nECHO .\r\nPAUSE\r\n";
    const auto first = text.find(prompt);
    ASSERT_NE(first, std::string::npos);
    EXPECT_NE(text.find(prompt, first + 1), std::string::npos);
    EXPECT_NE(text.find("\r\n" + kLoading + c.title + kWait + "\r\n"), std::string::npos);
  }
}

TEST(LaunchBatch, CommandText) {
  struct Case {
    std::string runFile;
    std::optional<std::string_view> parameter;
    bool runFileIsBatch;
    std::string command;
  };
  // A leading 0xFE byte is dropped and the parameter, even an empty one, follows after a space; an
  // & set off by a space at the end stays last with the parameter before it and trailing spaces
  // dropped, one joined to a word does not, and a batch run file gets CALL.
  const Case cases[] = {
      {"WORD", std::nullopt, false, "WORD"},
      {"GO", std::nullopt, true, "CALL GO"},
      {"\xFEWP", "", false, "WP "},
      {"\xFEWP", "LETTER.DOC", false, "WP LETTER.DOC"},
      {"\xFEGO", "fast", true, "CALL GO fast"},
      {"WP /N", std::nullopt, false, "WP /N"},
      {"\xFE"
       "firefox &",
       "example.org", false, "firefox example.org &"},
      {"\xFE"
       "xclock  &  ",
       "", false, "xclock  &"},
      {"\xFE"
       "echo a&",
       "b", false, "echo a& b"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(visible(c.command));
    EXPECT_EQ(launchCommand(c.runFile, c.parameter, c.runFileIsBatch), c.command);
  }
}

class LaunchFilesTest : public testing::DataFolderTest {};

// Drive C: of these tests is the scratch folder.
TEST_F(LaunchFilesTest, CallFormWhenTheRunFileNamesABatchFile) {
  std::filesystem::create_directories(dir() / "APPS");
  putFile("APPS/GO.BAT", "@ECHO OFF\r\n");
  putFile("GO.BAT", "@ECHO OFF\r\n");
  const auto exists = [this](const std::string& dosPath) {
    if (!dosPath.starts_with("C:\\")) return false;
    std::string host = dosPath.substr(3);
    for (char& c : host) c = c == '\\' ? '/' : c;
    return std::filesystem::exists(dir() / host);
  };
  struct Case {
    std::string directory;
    std::string runFile;
    std::string probe;
    std::string command;
  };
  const Case cases[] = {
      {"APPS", "GO", "C:\\APPS\\GO.BAT", "CALL GO"},
      {"", "GO", "C:\\GO.BAT", "CALL GO"},
      {"APPS", "\xFEGO", "C:\\APPS\\GO.BAT", "CALL GO"},
      {"APPS", "WORD", "C:\\APPS\\WORD.BAT", "WORD"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.probe);
    // The probe is drive, directory and run file without its leading 0xFE byte, plus .BAT; only
    // when that file exists does the command take the CALL form, so WORD stays plain.
    const std::string probe = batchFileProbe("C:", c.directory, c.runFile);
    EXPECT_EQ(probe, c.probe);
    EXPECT_EQ(launchCommand(c.runFile, std::nullopt, exists(probe)), c.command);
  }
}

TEST_F(LaunchFilesTest, WrittenTogetherAndDeletedTogether) {
  const std::string batch = launchBatchText(wordProcessor(), "WORD", "C:", "VANT");
  // An empty string means both files were written.
  ASSERT_EQ(writeLaunchFiles(dir(), batch, ViewMode::Page, 7), "");
  EXPECT_EQ(fileBytes("ORVL1234.BAT"), batch);
  EXPECT_EQ(readReturnPoint(dir()), (ReturnPoint{true, ViewMode::Page, 7}));
  deleteLaunchFiles(dir());
  EXPECT_TRUE(fileNames().empty());
}

TEST_F(LaunchFilesTest, BatchFileWithoutWhereFileIsLeftAlone) {
  putFile("ORVL1234.BAT", "ORVLMNU  ");
  deleteLaunchFiles(dir());
  EXPECT_EQ(fileNames(), std::vector<std::string>{"ORVL1234.BAT"});
}

TEST_F(LaunchFilesTest, NoWhereFileWhenTheLaunchCannotBeRecorded) {
  // On failure the name of the file that could not be written comes back: the batch file when the
  // folder is missing, the return point for page 41, and in that case no return point is left
  // behind.
  EXPECT_EQ(writeLaunchFiles(dir() / "MISSING", "ORVLMNU  ", ViewMode::Page, 7), "ORVL1234.BAT");
  EXPECT_EQ(writeLaunchFiles(dir(), "ORVLMNU  ", ViewMode::Page, 41), "WHERE123.DAT");
  EXPECT_EQ(readReturnPoint(dir()), std::nullopt);
}

}  // namespace
}  // namespace vant::files
