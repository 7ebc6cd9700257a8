// The applications list editor, reached from the menu as a user reaches it.
#include <gtest/gtest.h>

#include <fstream>

#include "ShellRun.h"
#include "common/files/LineForms.h"
#include "common/files/SafeFile.h"
#include "common/forms/LinePassword.h"
#include "editor/PageListing.h"
#include "editor/PagePrinter.h"

namespace vant::testing {
namespace {

// Takes the left list by value, so each call builds a fresh script: kEditPage3 + {…} gives the
// three steps that open page 3's options menu followed by the test's own keys.
std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// From the titles to page 3, then "E" for its options menu.
const std::vector<std::string> kEditPage3 = {"type 3", "key Enter", "key e"};

// The helpers read and build page files in the installation folder that ShellRun's install()
// gives.
class EditorTest : public ShellRun {
 protected:
  std::string page3() { return read(install() / "PAGE3.DAT"); }
  // Builds an application line with code "N" unless a code is given, as the protected-line test
  // does with "Y".
  files::AppLine line(std::string title, std::string command, std::string code = "N") {
    return app(std::move(title), std::move(command), std::move(code));
  }
};

TEST_F(EditorTest, LineAddedWithTheParameterFlagLaunchesWithItsPrompt) {
  writePage(3, "Work", {});
  // The empty-line dialog hands line 1 over; the form then runs field by field.
  const auto r = run({"type 3",    "key Enter",      "type 1",         "key Enter",
                      "key y",     "type Echo",      "key Enter",      "type c",
                      "key Enter", "type VANT",      "key Enter",      "type touch",
                      "key Enter", "type n",         "key Enter",      "type n",
                      "key Enter", "type y",         "key Enter",      "key Esc",
                      "key Esc",   "key s",          snap("back.png"), "type 1",
                      "key Enter", "type param.ran", "key Enter",      "expect-file PARAM.RAN"});
  EXPECT_EQ(r.status, 0) << r.errors;
  EXPECT_TRUE(showsPage(snapImage("back.png"), 3, "Work"));
  const std::string file = page3();
  // Searching from offset 8 skips the CRLF that ends the 8-byte "\"Work\"\r\n" title line, so the
  // substring holds the title line and the first application record, with drive "c" stored as
  // "C:".
  EXPECT_EQ(file.substr(0, file.find("\r\n", 8) + 2),
            "\"Work\"\r\n\"Echo\",\"C:\",\"VANT\",\"\xFEtouch\",\"N\",0,\"nocode\",\"\",\"\"\r\n");
}

TEST_F(EditorTest, ProtectedLineAsksBeforeItOpensAndSavesTheNewPassword) {
  files::AppLine secret = line("Secret", "touch done.ran", "Y");
  const StoredPassword abc = encodeLinePassword("abc", 3);
  // The line carries the encoded check number and text, so opening it for editing first asks for
  // "abc".
  secret.checkNumber = abc.checkNumber;
  secret.password = abc.text;
  writePage(3, "Work", {secret});
  const std::string before = page3();
  // Three wrong tries: the form never opens, the file stays.
  const auto refused = run(kEditPage3 + std::vector<std::string>{"key a", "key Enter", "type x",
                                                                 "key Enter", "type y", "key Enter",
                                                                 "type z", "key Enter", "key Esc"});
  EXPECT_EQ(refused.status, 0) << refused.errors;
  // Byte-for-byte equal to the snapshot taken before the run, so three refusals wrote nothing.
  EXPECT_EQ(page3(), before);
  // The right one opens it; saving asks for a password again, and the menu's gate then takes
  // exactly the new one.
  const auto changed = run(
      kEditPage3 + std::vector<std::string>{
                       "key a", "key Enter", "type abc", "key Enter", "key Esc", "key Esc", "key s",
                       "type xyz", "key Enter", "key a", "key Esc", "type 1", "key Enter",
                       "type abc", "key Enter", "type xyz", "key Enter", "expect-file DONE.RAN"});
  EXPECT_EQ(changed.status, 0) << changed.errors;
}

TEST_F(EditorTest, SortingOrdersTitlesAndOnlySaveWritesIt) {
  writePage(3, "Work",
            {line("zeta", "true"), line("", ""), line("Mail", "m1"), line("", ""),
             line("Alpha", "true"), line("mail", "m2")});
  const std::string before = page3();
  const auto dropped =
      run(kEditPage3 + std::vector<std::string>{"key c", "key s", "key x", "key Esc", "key Esc"});
  EXPECT_EQ(dropped.status, 0) << dropped.errors;
  // Sorting only changes the copy in the editor, and leaving with Esc drops it.
  EXPECT_EQ(page3(), before) << "Esc after sorting";
  const auto saved =
      run(kEditPage3 + std::vector<std::string>{"key c", "key s", "key x", "key s", "key Esc"});
  EXPECT_EQ(saved.status, 0) << saved.errors;
  // Reads the saved page back the same way the editor loads it, rather than comparing raw bytes.
  const auto page = files::readPageForEditor(install(), 3);
  ASSERT_TRUE(page);
  const std::vector<std::string> expected = {"Alpha", "Mail", "mail", "zeta", ""};
  for (std::size_t i = 0; i < expected.size(); ++i)
    EXPECT_EQ(page->page.lines[i].title, expected[i]) << i;
  // The message treats "Mail" and "mail" as equal titles, so index 1 must still hold the m1 line
  // that came first.
  EXPECT_EQ(page->page.lines[1].runFile, "m1") << "equal titles keep their order";
}

TEST(SortByTitle, EmptyLinesGoLastAndEqualTitlesStay) {
  files::PageFile page;
  page.lines[0].title = "zeta";
  page.lines[4].title = "Alpha";
  editor::sortByTitle(page);
  EXPECT_EQ(page.lines[0].title, "Alpha");
  EXPECT_EQ(page.lines[1].title, "zeta");
  // A default PageFile has 20 lines; every untitled one ends up after the two titled ones, with
  // the one-byte title the test expects.
  for (std::size_t i = 2; i < 20; ++i) EXPECT_EQ(page.lines[i].title, "\xFE") << i;
}

TEST(PageReport, ColumnsAndTheLongDirectoryThatPushesTheRunFileOn) {
  files::PageFile page;
  page.pageTitle = "Work";
  page.lines[0] = {"Editor", "C:", "APPS\\EDIT", "edit", "B", 0, "nocode", "", ""};
  page.lines[1] = {"Deep", "D:", "A23456789\\B23456789\\C", "run", "A", 1, "x", "", ""};
  const std::string report = editor::pageReport(page, "12-12-2026");
  std::vector<std::string> lines;
  for (std::size_t at = 0; at < report.size();) {
    const std::size_t end = report.find("\r\n", at);
    lines.push_back(report.substr(at, end - at));
    at = end + 2;
  }
  ASSERT_EQ(lines.size(), 66U);
  // 3 + 4 + 52 + 10 characters, so the date passed in ends at column 69.
  EXPECT_EQ(lines[2], "   Work" + std::string(52, ' ') + "12-12-2026");
  EXPECT_EQ(lines[4].size(), 80U);
  EXPECT_EQ(lines[5], std::string(80, '-'));
  // Column trace: "1  Editor" plus 24 blanks puts the drive at column 33; 12 characters of drive
  // and directory plus 11 blanks put the run file at 56; "edit" plus 17 blanks put the code at 77.
  EXPECT_EQ(lines[6], "1  Editor" + std::string(24, ' ') + "C: APPS\\EDIT" + std::string(11, ' ') +
                          "edit" + std::string(17, ' ') + "B");
  // Drive and directory take 3 + 21 = 24 characters from column 33 and so end at 57, past column
  // 56, so the run file moves to its own row.
  EXPECT_EQ(lines[7], "2  Deep" + std::string(26, ' ') + "D: A23456789\\B23456789\\C");
  // The overflow row starts directly at column 56, and the code again falls at 56 + 3 + 18 = 77.
  EXPECT_EQ(lines[8], std::string(56, ' ') + "run" + std::string(18, ' ') + "A");
  EXPECT_EQ(lines[9].substr(0, 2), "3 ");
  // Rows 6 to 26 hold the 20 entries plus Deep's overflow row, so the rule lands on index 27 of
  // the 66-line page.
  EXPECT_EQ(lines[27], std::string(80, '-'));
  EXPECT_EQ(lines[28],
            std::string(19, ' ') + "Orvaldex VANT (tm)  V2.0    Applications list print utility.");
}

TEST_F(EditorTest, PrintedReportReachesTheFilePort) {
  writePage(3, "Work", {line("Editor", "edit")});
  const auto printed = scratch("lpt1.txt");
  std::filesystem::create_directories(scratch("config") / "vant");
  // Points the lpt1 port at a plain file, so whatever the editor prints can be read back.
  std::ofstream(scratch("config") / "vant" / "vant.conf")
      << "lpt1 = file:" << printed.string() << "\n";
  // The wait lets the ready printer be seen before the next key is read.
  const auto r = run(kEditPage3 + std::vector<std::string>{"key e", "key c", "wait 1", "key Esc"});
  EXPECT_EQ(r.status, 0) << r.errors;
  const auto page = files::readPageForEditor(install(), 3);
  ASSERT_TRUE(page);
  // The printed bytes must equal the report built from the page as the editor reads it, with the
  // same date string.
  EXPECT_EQ(read(printed), editor::pageReport(page->page, "12-12-2026"));
}

TEST_F(EditorTest, EscWhileThePrinterIsNotReadyPrintsNothing) {
  writePage(3, "Work", {line("Editor", "edit")});
  // The port's file cannot be created, so the printer stays not ready for the whole run.
  const auto printed = scratch("missing") / "lpt1.txt";  // its folder does not exist
  std::filesystem::create_directories(scratch("config") / "vant");
  std::ofstream(scratch("config") / "vant" / "vant.conf")
      << "lpt1 = file:" << printed.string() << "\n";
  const auto r =
      run(kEditPage3 + std::vector<std::string>{"key e", "key c", "wait 1", "key Esc", "key Esc"});
  EXPECT_EQ(r.status, 0) << r.errors;
  // The extra Esc gives up the wait for the printer, and no file appears.
  EXPECT_FALSE(std::filesystem::exists(printed));
}

TEST_F(EditorTest, RetitleKeepsLeadingBlanksAndDeleteEndsTheEditor) {
  writePage(3, "Work", {});
  const auto retitled =
      run(kEditPage3 + std::vector<std::string>{"key d", "type   Games  ", "key Enter", "key Esc"});
  EXPECT_EQ(retitled.status, 0) << retitled.errors;
  // 11 bytes are the quote, two blanks, "Games", the quote and CRLF: the leading blanks stay and
  // the trailing ones are gone.
  EXPECT_EQ(page3().substr(0, 11), "\"  Games\"\r\n");
  const auto deleted =
      run(kEditPage3 + std::vector<std::string>{"key f", "key y", snap("after.png"),
                                                "expect-no-file PAGE3.DAT"});
  EXPECT_EQ(deleted.status, 0) << deleted.errors;
  // After the delete, the menu shows page 3 with an empty title.
  EXPECT_TRUE(showsPage(snapImage("after.png"), 3, ""));
}

TEST_F(EditorTest, TreeUpdateRewritesBothTreeFiles) {
  writePage(3, "Work", {});
  const auto r = run(kEditPage3 + std::vector<std::string>{"key g", "expect-file CDIRTREE.001",
                                                           "expect-file CDIRTREE.002", "key Esc"});
  EXPECT_EQ(r.status, 0) << r.errors;
  // Only the start of the second tree file is checked; the first is only required to exist.
  EXPECT_EQ(read(install() / "CDIRTREE.002").substr(0, 4), "ROOT");
}

}  // namespace
}  // namespace vant::testing
