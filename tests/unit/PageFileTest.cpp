/*
 * Tests page files PAGEn.DAT for n from 1 to 40. Each file is a quoted title line followed by
 * CRLF-ended records of nine comma-separated fields, one per AppLine. writePageFile pads to twenty
 * records unless it is given a count. readPageForMenu, readPageForEditor and readPageForPickList
 * read the same bytes by different rules; the pick-list read finds its page through the file named
 * in APP.DAT. The tests also cover mapping page numbers to file names and back, the titles scan,
 * deleting a page, and the edit-time flags carried in an AppLine's access code and run file. Every
 * test runs in a scratch folder from DataFolderTest.
 */
#include "common/files/PageFile.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>

#include "DataFolderTest.h"
#include "common/files/EditHandOver.h"

namespace vant::files {
namespace {

using testing::visible;

// The exact record that a default AppLine is written as. Twenty of these fill a page with only a
// title.
const std::string kEmptyRecord = "\"\",\"C:\",\"\",\"\",\"B\",0,\"nocode\",\"\",\"\"\r\n";

std::string repeated(const std::string& text, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += text;
  return out;
}

PageFile pageTitled(std::string title) {
  PageFile page;
  page.pageTitle = std::move(title);
  return page;
}

AppLine wordProcessor() {
  AppLine line;
  line.title = "Word Processor";
  line.directory = "WORD";
  line.runFile = "WORD";
  return line;
}

class PageFileTest : public testing::DataFolderTest {};

TEST_F(PageFileTest, NewPageIsTitleAndTwentyEmptyRecords) {
  ASSERT_TRUE(writePageFile(dir(), 3, pageTitled("Work")));
  // A page that holds only a title still gets all twenty records.
  EXPECT_EQ(fileBytes("PAGE3.DAT"), "\"Work\"\r\n" + repeated(kEmptyRecord, 20));

  PageFile page = pageTitled("");
  page.lines[0] = wordProcessor();
  ASSERT_TRUE(writePageFile(dir(), 3, page));
  // An empty title is still written quoted, as "".
  EXPECT_EQ(fileBytes("PAGE3.DAT"),
            "\"\"\r\n\"Word Processor\",\"C:\",\"WORD\",\"WORD\",\"B\",0,\"nocode\",\"\",\"\"\r\n" +
                repeated(kEmptyRecord, 19));
}

TEST_F(PageFileTest, LinesReadBackAsWritten) {
  struct Case {
    AppLine written;
    AppLine expected;
  };
  // Exercises a comma inside a quoted field, a high byte in the run file, a fractional check
  // number, prompts with blanks at both ends, and punctuation. All of these must read back
  // unchanged.
  AppLine full{.title = "Spread, Sheet",
               .drive = "D:",
               .directory = "APPS\\CALC",
               .runFile =
                   "\xFE"
                   "CALC /N",
               .accessCode = "A",
               .checkNumber = 2215.5,
               .password = "AB12CD",
               .beforePrompt = "  Insert the \xB0 disk  ",
               .afterPrompt = "Done > saved & closed"};
  AppLine quoted = wordProcessor();
  quoted.title = "The \"best\" editor";
  AppLine quotedRead = quoted;
  // A double quote inside a field comes back as a single quote, so no field ever needs escaping.
  quotedRead.title = "The 'best' editor";
  const Case cases[] = {{AppLine{}, AppLine{}},
                        {wordProcessor(), wordProcessor()},
                        {full, full},
                        {quoted, quotedRead}};
  for (const Case& c : cases) {
    SCOPED_TRACE(visible(c.written.title));
    PageFile page = pageTitled("T");
    // The last slot is used so the round trip proves that all twenty records are read.
    page.lines[19] = c.written;
    ASSERT_TRUE(writePageFile(dir(), 40, page));
    const std::optional<EditorPage> edited = readPageForEditor(dir(), 40);
    ASSERT_TRUE(edited.has_value());
    EXPECT_EQ(edited->recordCount, 20);
    EXPECT_EQ(edited->page.lines[19], c.expected);
    page.lines[19] = c.expected;
    // The menu read must give the same whole page as the editor read for these well-formed files.
    EXPECT_EQ(readPageForMenu(dir(), 40), page);
  }
}

// Hand-written pages that the two reads take differently.
TEST_F(PageFileTest, MenuStopsAtEmptyDriveWhereEditorReadsOn) {
  // Record One has an empty access code, Two has an empty drive, and Three has an empty directory.
  const std::string file =
      "\"Mixed\"\r\n"
      "\"One\",\"C:\",\"ONE\",\"ONE\",\"\",0,\"nocode\",\"\",\"\"\r\n"
      "\"Two\",\"\",\"TWO\",\"TWO\",\"N\",0,\"nocode\",\"\",\"\"\r\n"
      "\"Three\",\"C:\",\"\",\"THREE\",\"N\",0,\"nocode\",\"\",\"\"\r\n";
  putFile("PAGE2.DAT", file);

  const std::optional<PageFile> menu = readPageForMenu(dir(), 2);
  ASSERT_TRUE(menu.has_value());
  EXPECT_EQ(menu->pageTitle, "Mixed");
  // The menu read turns an empty access code into "B". The editor read keeps it empty, as shown
  // below.
  EXPECT_EQ(menu->lines[0].accessCode, "B");
  EXPECT_EQ(menu->lines[1].title, "Two");
  EXPECT_EQ(menu->lines[1].drive, "");
  // The menu read keeps record Two with its empty drive but nothing after it, so Three is lost.
  // The editor read counts all three records.
  EXPECT_EQ(menu->lines[2], AppLine{});

  const std::optional<EditorPage> editor = readPageForEditor(dir(), 2);
  ASSERT_TRUE(editor.has_value());
  EXPECT_EQ(editor->recordCount, 3);
  EXPECT_EQ(editor->page.lines[0].accessCode, "");
  EXPECT_EQ(editor->page.lines[2].title, "Three");
  EXPECT_EQ(editor->page.lines[3], AppLine{});
}

TEST_F(PageFileTest, ShortOrDamagedPagesReadWithoutLosingTheRest) {
  struct Case {
    std::string bytes;
    int recordCount;
    AppLine firstLine;
  };
  AppLine cut;
  cut.title = "Cut";
  cut.drive = "D:";
  // An empty file and a title-only file give zero records. A record cut to two fields fills the
  // rest with AppLine defaults. LF-only line ends and trailing blank lines still give one record.
  // Twenty-five records stop at twenty, and a non-numeric check number such as "zero" reads as 0
  // without losing the record.
  const Case cases[] = {
      {"", 0, AppLine{}},
      {"\"Only a title\"\r\n", 0, AppLine{}},
      {"\"T\"\r\n\"Cut\",\"D:\"\r\n", 1, cut},
      {"\"T\"\n\"Cut\",\"D:\",\"\",\"\",\"B\",0,\"nocode\",\"\",\"\"\n\r\n\r\n", 1, cut},
      {"\"T\"\r\n" + repeated("\"Cut\",\"D:\",\"\",\"\",\"B\",zero,\"nocode\",\"\",\"\"\r\n", 25),
       20, cut},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(visible(c.bytes));
    putFile("PAGE5.DAT", c.bytes);
    const std::optional<EditorPage> editor = readPageForEditor(dir(), 5);
    ASSERT_TRUE(editor.has_value());
    EXPECT_EQ(editor->recordCount, c.recordCount);
    EXPECT_EQ(editor->page.lines[0], c.firstLine);
  }
}

TEST_F(PageFileTest, MissingPageOrPageNumberOutOfRange) {
  EXPECT_EQ(readPageForMenu(dir(), 1), std::nullopt);
  EXPECT_EQ(readPageForEditor(dir(), 1), std::nullopt);
  // Page numbers 0, 41 and -1 get no file name, are refused by the write and read as absent. The
  // final check shows that nothing was created.
  for (int page : {0, 41, -1}) {
    SCOPED_TRACE(page);
    EXPECT_EQ(pageFileName(page), "");
    EXPECT_FALSE(writePageFile(dir(), page, PageFile{}));
    EXPECT_EQ(readPageForMenu(dir(), page), std::nullopt);
  }
  EXPECT_TRUE(fileNames().empty());
}

TEST_F(PageFileTest, WritesAsManyRecordsAsAsked) {
  PageFile page = pageTitled("Work");
  page.lines[0] = wordProcessor();
  // A count of 1 writes just the title and one record. The editor read then reports one record.
  ASSERT_TRUE(writePageFile(dir(), 1, page, 1));
  EXPECT_EQ(
      fileBytes("PAGE1.DAT"),
      "\"Work\"\r\n\"Word Processor\",\"C:\",\"WORD\",\"WORD\",\"B\",0,\"nocode\",\"\",\"\"\r\n");
  const std::optional<EditorPage> editor = readPageForEditor(dir(), 1);
  ASSERT_TRUE(editor.has_value());
  EXPECT_EQ(editor->recordCount, 1);
}

TEST_F(PageFileTest, TitlesOfPagesThatExist) {
  // page3.dat is found despite its lower-case name. The empty PAGE7 has title "", which is
  // distinct from the nullopt of a missing page. An unquoted title ends at its first comma, giving
  // "Plain". PAGE41 lies outside the page range and is ignored.
  putFile("PAGE1.DAT", "\"Work\"\r\n" + kEmptyRecord);
  putFile("page3.dat", "\"\"\r\n");
  putFile("PAGE7.DAT", "");
  putFile("PAGE40.DAT", "Plain, title\r\n");
  putFile("PAGE41.DAT", "\"Not a page\"\r\n");
  const auto titles = readPageTitles(dir());
  for (int page = 1; page <= kPageCount; ++page) {
    SCOPED_TRACE(page);
    // Titles are indexed by page minus one.
    const std::optional<std::string>& title = titles[static_cast<std::size_t>(page - 1)];
    switch (page) {
      case 1:
        EXPECT_EQ(title, "Work");
        break;
      case 3:
      case 7:
        EXPECT_EQ(title, "");
        break;
      case 40:
        EXPECT_EQ(title, "Plain");
        break;
      default:
        EXPECT_EQ(title, std::nullopt);
    }
  }
}

TEST_F(PageFileTest, PickListReadsThePageApplicationDataNames) {
  PageFile page = pageTitled("Games");
  page.lines[0].title = "Chess";
  page.lines[19].title = "Go";
  ASSERT_TRUE(writePageFile(dir(), 12, page));

  struct Case {
    std::optional<std::string> handOver;
    bool found;
  };
  // APP.DAT holds a quoted file name and a number. The name matches in any case, and the number (0
  // or 4 here) does not change the result. A missing or empty APP.DAT, another page, a relative
  // path or an extra extension gives nullopt.
  const Case cases[] = {
      {"\"PAGE12.DAT\",0\r\n", true},
      {"\"page12.dat\",4\r\n", true},
      {std::nullopt, false},
      {"\"PAGE13.DAT\",0\r\n", false},
      {"\"../PAGE12.DAT\",0\r\n", false},
      {"\"PAGE12.DAT.BAK\",0\r\n", false},
      {"", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.handOver.value_or("(no file)"));
    putFile("APP.DAT", c.handOver);
    const std::optional<PageFile> read = readPageForPickList(dir());
    ASSERT_EQ(read.has_value(), c.found);
    if (read) {
      EXPECT_EQ(*read, page);
    }
  }
}

TEST_F(PageFileTest, DeleteMakesThePageUntitled) {
  ASSERT_TRUE(writePageFile(dir(), 9, pageTitled("Gone")));
  // Deleting the same page a second time still returns true, so a page already gone counts as
  // deleted. Page 0 is refused.
  EXPECT_TRUE(deletePageFile(dir(), 9));
  EXPECT_EQ(readPageTitles(dir())[8], std::nullopt);
  EXPECT_TRUE(deletePageFile(dir(), 9));
  EXPECT_FALSE(deletePageFile(dir(), 0));
}

TEST(PageFileNames, NamesAndTheirPages) {
  EXPECT_EQ(pageFileName(1), "PAGE1.DAT");
  EXPECT_EQ(pageFileName(40), "PAGE40.DAT");
  struct Case {
    std::string name;
    std::optional<int> page;
  };
  // Only the exact form is taken: a leading zero, a number out of range or a cut extension is
  // rejected, while lower case is accepted.
  const Case cases[] = {{"PAGE1.DAT", 1},
                        {"page40.dat", 40},
                        {"PAGE01.DAT", std::nullopt},
                        {"PAGE0.DAT", std::nullopt},
                        {"PAGE41.DAT", std::nullopt},
                        {"PAGE1.DA", std::nullopt},
                        {"", std::nullopt}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(pageOfFileName(c.name), c.page);
  }
}

TEST(EditTimeFlags, DerivedFromAccessCodeAndMarker) {
  struct Case {
    std::string accessCode;
    std::string runFile;
    EditTimeFlags flags;
  };
  // "A" and "Y" set the password flag. "A" and "B" set fast load. "N" and an empty code set
  // neither. A leading marker byte in the run file sets the parameter flag.
  const Case cases[] = {
      {"A", "WP", {true, true, false}},  {"Y", "WP", {true, false, false}},
      {"B", "WP", {false, true, false}}, {"N", "WP", {false, false, false}},
      {"", "WP", {false, false, false}}, {"B", "\xFEWP", {false, true, true}},
      {"B", "", {false, true, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.accessCode + " " + visible(c.runFile));
    AppLine line;
    line.accessCode = c.accessCode;
    line.runFile = c.runFile;
    const EditTimeFlags flags = editTimeFlags(line);
    EXPECT_EQ(flags.passwordFlag, c.flags.passwordFlag);
    EXPECT_EQ(flags.fastLoadFlag, c.flags.fastLoadFlag);
    EXPECT_EQ(flags.parameterFlag, c.flags.parameterFlag);
  }
}

TEST_F(PageFileTest, SavedFlagsComeBackFromTheFile) {
  // Tries all eight flag combinations. When bits % 3 == 0 (bits 0, 3 and 6) the run file already
  // starts with the marker. For bits 0 and 3 the parameter flag is off, so applying the flags must
  // remove the marker. For bits 6 it is on, and the marker must stay single: the run file reads
  // back as marker plus "WP".
  for (int bits = 0; bits < 8; ++bits) {
    const EditTimeFlags flags{(bits & 1) != 0, (bits & 2) != 0, (bits & 4) != 0};
    SCOPED_TRACE(bits);
    PageFile page;
    page.lines[0].runFile = bits % 3 == 0 ? "\xFEWP" : "WP";  // a marker already there is kept once
    applyEditTimeFlags(page.lines[0], flags);
    ASSERT_TRUE(writePageFile(dir(), 1, page));
    const AppLine read = readPageForEditor(dir(), 1)->page.lines[0];
    // commandOf gives the run file without its marker.
    EXPECT_EQ(commandOf(read.runFile), "WP");
    EXPECT_EQ(read.runFile, flags.parameterFlag ? "\xFEWP" : "WP");
    const EditTimeFlags back = editTimeFlags(read);
    EXPECT_EQ(back.passwordFlag, flags.passwordFlag);
    EXPECT_EQ(back.fastLoadFlag, flags.fastLoadFlag);
    EXPECT_EQ(back.parameterFlag, flags.parameterFlag);
  }
}

}  // namespace
}  // namespace vant::files
