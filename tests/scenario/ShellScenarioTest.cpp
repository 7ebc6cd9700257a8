// The menu shell as a user drives it: start-up, pages and titles, choosing, launching, the exit.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "ShellRun.h"
#include "common/files/ModeFile.h"
#include "common/files/ModuleFile.h"
#include "common/files/WhereFile.h"

namespace vant {
namespace {

using testing::ShellRun;
using testing::showsTallText;
using testing::SnapImage;

// What a page file of a newly titled page must hold: the title and 20 empty line records.
std::string newPageFile(const std::string& title) {
  // For a title such as "First" the text begins "\"First\"\r\n"; the created file is compared with
  // this byte for byte, so the title's quoting and the CRLF line endings are part of what is
  // tested.
  std::string text = "\"" + title + "\"\r\n";
  // Each of the 20 records is the same empty line, so a new page's file always has 21
  // CRLF-terminated lines, with the title first.
  for (int i = 0; i < 20; ++i) text += "\"\",\"C:\",\"\",\"\",\"B\",0,\"nocode\",\"\",\"\"\r\n";
  return text;
}

using ShellStartTest = ShellRun;

// The cases share one install folder, so each pass lays down only what its case needs. A fresh
// start without NOTREE.IFO must write both tree files. A return start must skip them and reopen
// the page it left.
TEST_F(ShellStartTest, FreshStartUpdatesTheTreeReturningStartRestoresTheView) {
  std::filesystem::create_directories(driveC() / "SUB" / "DEEP");
  writePage(7, "Seventh", {});
  struct Case {
    std::string name;
    bool noTree;
    bool returning;  // WHERE123.DAT and ORVL1234.BAT of a launch from page 7 are there
    bool config;
    bool treeFiles;
    std::string message;        // on the text screen instead of the main screen
    bool damagedWhere = false;  // a WHERE123.DAT that holds no return point
  };
  const Case cases[] = {
      {"fresh", false, false, true, true, ""},
      {"fresh without tree update", true, false, true, false, ""},
      {"returning", false, true, true, false, ""},
      {"fresh without CONFIG.IFO", true, false, false, false,
       " Cannot find CONFIG.IFO file.      Program shutdown."},
      {"damaged WHERE123.DAT: a fresh start that removes it", false, false, true, true, "", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Without this reset, the constructor's NOTREE.IFO and CONFIG.IFO, and the tree files of an
    // earlier case, would carry over into the next case.
    for (const char* name : {"NOTREE.IFO", "CDIRTREE.001", "CDIRTREE.002", "CONFIG.IFO"}) {
      std::filesystem::remove(install() / name);
    }
    if (c.noTree) files::writeNoTreeSwitch(install());
    if (c.config) files::writeInstallConfig(install(), {"C:", "VANT", "", "YES"});
    // A return point for page 7 together with ORVL1234.BAT is the pair a launch leaves behind.
    // After the run both must be gone, and the menu must show page 7.
    if (c.returning) {
      files::writeReturnPoint(install(), files::ViewMode::Page, 7);
      std::ofstream(install() / "ORVL1234.BAT") << "ORVLMNU  ";
    }
    // Unreadable return data still comes with ORVL1234.BAT, yet this case expects tree files. The
    // menu must therefore treat it as a fresh start and delete both files.
    if (c.damagedWhere) {
      std::ofstream(install() / "WHERE123.DAT") << "garbage\r\n";
      std::ofstream(install() / "ORVL1234.BAT") << "ORVLMNU  ";
    }

    // Both snaps are taken before any key, so they show the screen that the start itself leads to.
    const auto r = run({snap("start.txt"), snap("start.png")});
    EXPECT_EQ(r.status, 0) << r.errors;
    EXPECT_EQ(std::filesystem::exists(install() / "CDIRTREE.001"), c.treeFiles);
    EXPECT_EQ(std::filesystem::exists(install() / "CDIRTREE.002"), c.treeFiles);
    // CDIRTREE.001 must list the folder made at the top of the test in DOS form with a CRLF
    // ending. CDIRTREE.002 must open with ROOT followed by two fixed bytes.
    if (c.treeFiles) {
      EXPECT_NE(read(install() / "CDIRTREE.001").find("C:\\SUB\\DEEP\r\n"), std::string::npos);
      EXPECT_TRUE(read(install() / "CDIRTREE.002").starts_with("ROOT\xC4\xBF\r\n"));
    }
    // Every case, fresh or returning, must end with neither launch file present.
    EXPECT_FALSE(std::filesystem::exists(install() / "WHERE123.DAT"));
    EXPECT_FALSE(std::filesystem::exists(install() / "ORVL1234.BAT"));
    const SnapImage screen = snapImage("start.png");
    // The case with a message has no CONFIG.IFO, so only the text screen's first row is checked. A
    // returning case with a config must show page 7, and every other configured case must show the
    // titles.
    if (!c.message.empty()) {
      EXPECT_FALSE(screen.isGraphics());
      EXPECT_EQ(snapRows("start.txt")[1], c.message);
    } else if (c.returning && c.config) {
      EXPECT_TRUE(showsPage(screen, 7, "Seventh"));
    } else if (c.config) {
      EXPECT_TRUE(showsTitles(screen, 1));
    }
  }
}

// Below 1 is expected to land on 40 and above 40 on 1, whatever the distance. So -5 shows page 40,
// not 35, and 0 shows 40 as well.
TEST_F(ShellStartTest, APageOutsideOneToFortyOpensThePageItWrapsTo) {
  writePage(1, "First", {});
  writePage(40, "Last", {});
  struct Case {
    std::string name;
    std::string modeFile;   // ORVLMODE.DAT, "" for none
    std::string whereFile;  // WHERE123.DAT of a launch, "" for none
    int shown;              // the page, or 0 for the titles list
  };
  // In the last case ORVLMODE.DAT asks for page 7 while the return point leads to the titles. The
  // titles are expected, so the return point outranks the opening page.
  const Case cases[] = {
      {"opening page 0", "0\r\n", "", 40},
      {"opening page 41", "41\r\n", "", 1},
      {"opening page -5", "-5\r\n", "", 40},
      {"return to page 0", "", "1\r\n1\r\n0\r\n", 40},
      {"return to page 41", "", "1\r\n1\r\n41\r\n", 1},
      {"return to the titles from page 45", "7\r\n", "1\r\n0\r\n45\r\n", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const char* name : {"ORVLMODE.DAT", "CDIRTREE.001", "NOTREE.IFO"}) {
      std::filesystem::remove(install() / name);
    }
    if (!c.modeFile.empty()) std::ofstream(install() / "ORVLMODE.DAT") << c.modeFile;
    // With a return point, no NOTREE.IFO is written. The missing CDIRTREE.001 afterwards can then
    // only come from the menu treating the start as a return. Without a return point, the switch
    // keeps the fresh start from updating the tree.
    if (!c.whereFile.empty()) {
      std::ofstream(install() / "WHERE123.DAT") << c.whereFile;
      std::ofstream(install() / "ORVL1234.BAT") << "ORVLMNU  ";
    } else {
      files::writeNoTreeSwitch(install());
    }

    const auto r = run({snap("start.png")});
    EXPECT_EQ(r.status, 0) << r.errors;
    const SnapImage screen = snapImage("start.png");
    // Only pages 1 and 40 have files, so the expected title follows from the page number alone.
    if (c.shown > 0)
      EXPECT_TRUE(showsPage(screen, c.shown, c.shown == 1 ? "First" : "Last"));
    else
      EXPECT_TRUE(showsTitles(screen, 1));
    // A return start, not a fresh one: no tree update although NOTREE.IFO is absent.
    EXPECT_FALSE(std::filesystem::exists(install() / "CDIRTREE.001"));
    EXPECT_FALSE(std::filesystem::exists(install() / "WHERE123.DAT"));
    EXPECT_FALSE(std::filesystem::exists(install() / "ORVL1234.BAT"));
  }
}

using ShellPageTest = ShellRun;

// Choosing a page with no file opens a title dialog. An empty entry aborts: no file is made and
// the titles screen comes back. Any other entry creates the page file and opens that page.
TEST_F(ShellPageTest, ChoosingAnUntitledPageAsksForItsTitleAndCreatesIt) {
  writePage(1, "First", {});
  struct Case {
    std::string choice;
    std::string typed;  // into the dialog; "" aborts it
    std::string title;  // as stored
    int page;
  };
  const Case cases[] = {
      {"2", "My Page", "My Page", 2},
      {"05", "Fifth", "Fifth", 5},
      {"3", "", "", 3},
      // Braces lie beyond "z" and are not taken; the 22nd character beeps and goes.
      {"4", "Games {and} more of them all", "Games and more of the", 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.choice + " " + c.typed);
    std::vector<std::string> script{"type " + c.choice, "key Enter", snap("dialog.txt"),
                                    snap("dialog.png")};
    // When there is nothing to type, the Enter straight after the dialog snaps is what aborts the
    // dialog.
    if (!c.typed.empty()) script.push_back("type " + c.typed);
    script.insert(script.end(), {"key Enter", snap("after.png")});
    const auto r = run(script);
    EXPECT_EQ(r.status, 0) << r.errors;

    const auto dialog = snapRows("dialog.txt");
    // Rows 16 and 19 of the text snap hold the dialog's two lines. The choice is echoed as typed,
    // so "05" shows as "05" while page 5 is the one created.
    EXPECT_NE(dialog[16].find("You have selected a page"), std::string::npos) << dialog[16];
    EXPECT_NE(dialog[19].find("Enter Title for page: " + c.choice + " "), std::string::npos)
        << dialog[19];
    // The chosen row is drawn sunken while the dialog is up: dark top and left, light right.
    const SnapImage atDialog = snapImage("dialog.png");
    // The chosen row is 16 pixels high and page n's row starts at y 16 * (n + 6): page 2 at 128,
    // page 5 at 176. The probes read the left edge at x 312 on the top row and at mid-height, the
    // right edge at x 588, and the bottom row at top + 15, which is light too.
    const int top = 16 * (c.page + 6);
    EXPECT_EQ(atDialog.at(312, top), 8);
    EXPECT_EQ(atDialog.at(312, top + 8), 8);
    EXPECT_EQ(atDialog.at(588, top + 8), 15);
    EXPECT_EQ(atDialog.at(450, top + 15), 15);

    // The file must equal newPageFile byte for byte, so what is stored is the filtered title, not
    // the text that was typed.
    const auto file = install() / files::pageFileName(c.page);
    if (c.title.empty()) {
      EXPECT_FALSE(std::filesystem::exists(file));
      EXPECT_TRUE(showsTitles(snapImage("after.png"), 1));
    } else {
      EXPECT_EQ(read(file), newPageFile(c.title));
      EXPECT_TRUE(showsPage(snapImage("after.png"), c.page, c.title));
    }
  }
}

// PgDn on page 40 and PgUp on page 1 wrap to the other end, also after a return to page 40. On the
// titles, either key switches between the two titles screens, so two presses come back to screen
// 1.
TEST_F(ShellPageTest, PageKeysWrapAround) {
  writePage(1, "First", {});
  writePage(40, "Last", {});
  struct Case {
    std::string name;
    std::optional<int> openingPage;  // ORVLMODE.DAT
    std::optional<int> returnPage;   // WHERE123.DAT, page mode
    std::vector<std::string> keys;
    int before, after;  // the page shown, or 0 for titles screen 1 and -1 for titles screen 2
  };
  const Case cases[] = {
      {"PgDn on page 40", 40, std::nullopt, {"key PgDn"}, 40, 1},
      {"PgUp on page 1", 1, std::nullopt, {"key PgUp"}, 1, 40},
      {"PgDn on page 40 after a launch", std::nullopt, 40, {"key PgDn"}, 40, 1},
      {"PgDn button clicked on page 40", 40, std::nullopt, {"click 528 78"}, 40, 1},
      {"PgDn on titles", std::nullopt, std::nullopt, {"key PgDn"}, 0, -1},
      {"PgUp on titles", std::nullopt, std::nullopt, {"key PgUp"}, 0, -1},
      {"PgUp twice on titles", std::nullopt, std::nullopt, {"key PgUp", "key PgUp"}, 0, 0},
      {"T goes to the titles", 40, std::nullopt, {"key t"}, 40, 0},
      // Strict bounds: x 527 belongs to neither page button.
      {"click between the page buttons", 40, std::nullopt, {"click 527 78"}, 40, 40},
  };
  // Turns a case's view code into the matching check. Any page other than 1 is taken to be page
  // 40, the only other page written.
  const auto shows = [](const SnapImage& snap, int view) {
    if (view > 0) return showsPage(snap, view, view == 1 ? "First" : "Last");
    return showsTitles(snap, view == 0 ? 1 : 2);
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // ORVLMODE.DAT is removed on every pass, so a case without an opening page starts on the
    // titles even after a case that set one.
    files::deleteOpeningPage(install());
    if (c.openingPage) files::writeOpeningPage(install(), std::to_string(*c.openingPage));
    if (c.returnPage) files::writeReturnPoint(install(), files::ViewMode::Page, *c.returnPage);
    // The first snap also makes sure that the menu reads the mouse before a click comes.
    std::vector<std::string> script{snap("before.png")};
    script.insert(script.end(), c.keys.begin(), c.keys.end());
    script.push_back(snap("after.png"));
    const auto r = run(script);
    EXPECT_EQ(r.status, 0) << r.errors;
    EXPECT_TRUE(shows(snapImage("before.png"), c.before));
    EXPECT_TRUE(shows(snapImage("after.png"), c.after));
  }
}

// Press and release are separate script steps, so the button stays down through the wait, the
// snaps and the digit. expect-beeps 0 checks that the key typed during the hold does not beep.
TEST_F(ShellPageTest, APageButtonHeldDownActsOnceAndKeysWaitForTheRelease) {
  writePage(1, "First", {});
  writePage(2, "Second", {});
  files::writeOpeningPage(install(), "1");
  // The button is held across a wait and a snap; a digit is typed meanwhile.
  const auto r =
      run({snap("before.png"), "press 540 78", "wait 2", snap("held.png"), "key 7", "wait 1",
           snap("held-key.png"), "release", snap("after.png"), "expect-beeps 0"});
  EXPECT_EQ(r.status, 0) << r.errors;
  EXPECT_TRUE(showsPage(snapImage("before.png"), 1, "First"));
  // Nothing is read while the button is down: the choice field still waits for its digits.
  for (const char* held : {"held.png", "held-key.png"}) {
    SCOPED_TRACE(held);
    // A field still waiting for digits is drawn as these two cells in colour 1 on 7. Finding them
    // in both snaps shows that neither the held button nor the 7 had been read yet.
    EXPECT_TRUE(testing::showsCells(snapImage(held), "\xFE\xFE", 242, 125, 1, 7));
  }
  // Released: the next page once, and then the digit typed during the hold.
  EXPECT_TRUE(showsPage(snapImage("after.png"), 2, "Second"));
  // After the release the 7 appears at the same place in colour 4 on 7. So the key was kept rather
  // than dropped, and it was read only after the page change.
  EXPECT_TRUE(testing::showsCells(snapImage("after.png"), "7", 242, 125, 4, 7));
}

TEST_F(ShellPageTest, ChoiceFieldTakesTwoDigitsAndRowClicks) {
  // Each line leaves a file named after its number when it runs.
  std::vector<files::AppLine> lines;
  // Line N touches lineN.ran in C:\VANT with access code N, so the file left behind tells which
  // line ran.
  for (int n = 1; n <= 20; ++n) {
    lines.push_back(
        app("Line " + std::to_string(n), "touch line" + std::to_string(n) + ".ran", "N"));
  }
  writePage(3, "Work", lines);
  files::writeOpeningPage(install(), "3");
  struct Case {
    std::vector<std::string> keys;
    std::string ran;  // "" when no line may run
  };
  const Case cases[] = {
      {{"type 123", "key Enter"}, "line12.ran"},
      {{"type 05", "key Enter"}, "line5.ran"},
      {{"type 9", "key Backspace", "type 2", "key Enter"}, "line2.ran"},
      {{"type 21", "key Enter"}, ""},
      {{"type 0", "key Enter"}, ""},
      {{"key Enter"}, ""},
      // Row 12 spans y 290 to 300 for clicks, both ends excluded.
      {{"click 400 295"}, "line12.ran"},
      {{"click 400 290"}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys.front());
    // Clearing the .ran files first makes the set gathered after the run hold only what this
    // case's run left.
    for (const auto& entry : std::filesystem::directory_iterator(install())) {
      if (entry.path().extension() == ".ran") std::filesystem::remove(entry.path());
    }
    std::vector<std::string> script{snap("before.png")};
    script.insert(script.end(), c.keys.begin(), c.keys.end());
    script.push_back(snap("after.png"));
    const auto r = run(script);
    EXPECT_EQ(r.status, 0) << r.errors;
    std::set<std::string> ran;
    for (const auto& entry : std::filesystem::directory_iterator(install())) {
      if (entry.path().extension() == ".ran") ran.insert(entry.path().filename().string());
    }
    EXPECT_EQ(ran, c.ran.empty() ? std::set<std::string>{} : std::set<std::string>{c.ran});
    EXPECT_TRUE(showsPage(snapImage("after.png"), 3, "Work"));
  }
}

TEST_F(ShellPageTest, EmptyLinesAndEditHandThePageToTheEditor) {
  writePage(3, "Work", {app("Editor", "true", "N")});
  struct Case {
    std::string name;
    bool pageMode;
    std::vector<std::string> keys;
    std::string handOver;  // APP.DAT afterwards; "" for none
  };
  const Case cases[] = {
      // The editor's form left with Esc three times: nothing was typed, so nothing is asked.
      {"empty line, Yes",
       true,
       {"type 4", "key Enter", "key y", "key Esc", "key Esc", "key Esc"},
       "\"PAGE3.DAT\",4\r\n"},
      {"empty line, Esc", true, {"type 4", "key Enter", "key Esc"}, ""},
      {"edit the page", true, {"key e", "key Esc"}, "\"PAGE3.DAT\",0\r\n"},
      {"edit in titles mode", false, {"key E"}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove(install() / "APP.DAT");
    files::deleteOpeningPage(install());
    if (c.pageMode) files::writeOpeningPage(install(), "3");
    std::vector<std::string> script = c.keys;
    script.push_back(snap("after.png"));
    const auto r = run(script);
    EXPECT_EQ(r.status, 0) << r.errors;
    // read gives "" for a missing file, which is how the "" cases pass. Otherwise APP.DAT holds
    // the page file's name and a line number, with 0 when the whole page is handed over for
    // editing.
    EXPECT_EQ(read(install() / "APP.DAT"), c.handOver);
    // The menu comes back with its main screen.
    const SnapImage after = snapImage("after.png");
    EXPECT_TRUE(c.pageMode ? showsPage(after, 3, "Work") : showsTitles(after, 1));
  }
}

using ShellLaunchTest = ShellRun;

// A fast load (code B) shows its prompt with ORVL1234.BAT already written and "Press any key". A
// resident run (code N) shows "Press <ENTER>" and writes no batch file. An after prompt appears
// once the program has run; a before prompt appears ahead of it.
TEST_F(ShellLaunchTest, PromptsShowAroundTheProgramAndTheMenuComesBackToItsPage) {
  struct Case {
    std::string name;
    std::string accessCode;
    std::string before, after;
    std::string pressKey;  // the last line of the prompt
    bool ranBeforePrompt;
    bool batchFile;  // a fast load hands over to ORVL1234.BAT
  };
  const std::string anyKey = "Press any key to continue . . .";
  const std::string enter = "Press <ENTER> to Continue.";
  const Case cases[] = {
      {"fast load, before prompt", "B", "Insert the work disk", "", anyKey, false, true},
      {"fast load, after prompt", "B", "", "Take the work disk out", anyKey, true, true},
      {"resident, after prompt", "N", "", "All done here", enter, true, false},
      {"resident, before prompt", "N", "Ready when you are", "", enter, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove(install() / "done.ran");
    writePage(3, "Work",
              {app("Nothing", "true", "N"),
               app("Marker", "touch done.ran", c.accessCode, c.before, c.after)});
    const std::string batch =
        c.batchFile ? "expect-file ORVL1234.BAT" : "expect-no-file ORVL1234.BAT";
    // These checks run while the prompt is still up, so they tell whether the program ran before
    // or after the prompt.
    const std::string done = c.ranBeforePrompt ? "expect-file DONE.RAN" : "expect-no-file DONE.RAN";
    // From the titles to page 3, so that only the way back can bring the menu to that page.
    const auto r = run({"type 3", "key Enter", "type 2", "key Enter", snap("prompt.txt"), batch,
                        done, "key x", snap("back.png"), "expect-file DONE.RAN",
                        "expect-no-file WHERE123.DAT", "expect-no-file ORVL1234.BAT"});
    EXPECT_EQ(r.status, 0) << r.errors;
    const auto prompt = snapRows("prompt.txt");
    // Each case fills only one of the two prompts, so row 1 holds whichever one is set and row 3
    // holds the press-key line.
    EXPECT_EQ(prompt[1], c.before.empty() ? c.after : c.before);
    EXPECT_EQ(prompt[3], c.pressKey);
    EXPECT_TRUE(showsPage(snapImage("back.png"), 3, "Work"));
  }
}

TEST_F(ShellLaunchTest, RunFileNamingABatchFileStillComesBackToTheMenu) {
  // Without CALL, control would pass to the application's batch file for good.
  std::filesystem::create_directories(driveC() / "APPS");
  std::ofstream(driveC() / "GO.BAT") << "touch go.ran\r\n";
  std::ofstream(driveC() / "APPS" / "RUNME.BAT") << "touch runme.ran\r\n";
  struct Case {
    std::string directory, runFile, leaves;
  };
  // GO has an empty directory and leaves go.ran at the root of drive C. runme leaves its file in
  // APPS, the directory it runs in.
  const Case cases[] = {{"", "GO", "go.ran"}, {"APPS", "runme", "APPS/runme.ran"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.runFile);
    // app sets the directory to VANT; the case's own directory replaces it before the page is
    // written.
    files::AppLine line = app("Batch", c.runFile, "B");
    line.directory = c.directory;
    writePage(3, "Work", {line});
    files::writeOpeningPage(install(), "3");
    const auto r = run({"type 1", "key Enter", snap("back.png"), "expect-no-file WHERE123.DAT"});
    EXPECT_EQ(r.status, 0) << r.errors;
    EXPECT_TRUE(std::filesystem::exists(driveC() / c.leaves));
    EXPECT_TRUE(showsPage(snapImage("back.png"), 3, "Work"));
  }
}

TEST_F(ShellLaunchTest, AStartFailureStaysOnTheScreenUntilAKey) {
  // BROKEN names an interpreter that does not exist, and owner_all makes it executable. Starting
  // it therefore fails with "No such file or directory" rather than with a permission error.
  std::ofstream(install() / "BROKEN") << "#!/no/such/interpreter\n";
  std::filesystem::permissions(install() / "BROKEN", std::filesystem::perms::owner_all);
  struct Case {
    std::string name, runFile, accessCode, message;
  };
  // A run file that cannot be found gives the DOS message for both access codes. A file that
  // exists but cannot start gives the system error, prefixed with the program's name when the line
  // is detached with &.
  const Case cases[] = {
      {"fast load", "nosuchprogram", "B", "Bad command or file name"},
      {"resident", "nosuchprogram", "N", "Bad command or file name"},
      {"resident, cannot start", "BROKEN", "N", "No such file or directory"},
      {"detached", "BROKEN &", "N", "BROKEN: No such file or directory"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    writePage(3, "Work", {app("Missing", c.runFile, c.accessCode)});
    files::writeOpeningPage(install(), "3");
    const auto r = run({"type 1", "key Enter", snap("failed.txt"), "key x", snap("back.png")});
    EXPECT_EQ(r.status, 0) << r.errors;
    // The whole snap text is searched, so the messages may sit on any row.
    const std::string shown = read(scratch("failed.txt"));
    EXPECT_NE(shown.find(c.message), std::string::npos) << shown;
    EXPECT_NE(shown.find("Press any key to continue . . ."), std::string::npos) << shown;
    EXPECT_TRUE(showsPage(snapImage("back.png"), 3, "Work"));
  }
}

// later.sh checks up to 100 times, 0.1 s apart (about 10 s), for a file named go, and touches
// late.ran only if go appears. go is created only after run() has returned, so late.ran proves the
// program outlived vant. The test waits for it by checking up to 1000 times, 20 ms apart.
TEST_F(ShellLaunchTest, ADetachedLineGivesTheMenuBackAtOnceAndOutlivesVant) {
  // The program goes on only once vant has ended: had the menu waited for it, it would have
  // given up after 10 s without leaving late.ran.
  std::ofstream(install() / "later.sh")
      << "for i in $(seq 100); do [ -e go ] && break; sleep 0.1; done\n"
      << "[ -e go ] && touch late.ran\necho from the program\n";
  for (const std::string code : {"N", "B"}) {
    SCOPED_TRACE(code);
    std::filesystem::remove(install() / "go");
    std::filesystem::remove(install() / "late.ran");
    writePage(3, "Work", {app("Later", "sh later.sh &", code)});
    files::writeOpeningPage(install(), "3");
    const auto r = run({"type 1", "key Enter", snap("back.png")});
    EXPECT_EQ(r.status, 0) << r.errors;
    EXPECT_TRUE(showsPage(snapImage("back.png"), 3, "Work"));
    // A temporary ofstream creates go as an empty file and closes it at once.
    std::ofstream(install() / "go");
    bool ran = false;
    for (int i = 0; i < 1000 && !ran; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      ran = std::filesystem::exists(install() / "late.ran");
    }
    EXPECT_TRUE(ran);
  }
  // run() points XDG_STATE_HOME at the scratch state folder, so the program's echo is expected in
  // programs.log there. The log is checked for up to 20 s, since the program writes only after
  // vant has ended.
  const auto log = scratch("state") / "vant" / "programs.log";
  for (int i = 0; i < 1000 && read(log).find("from the program") == std::string::npos; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_NE(read(log).find("from the program"), std::string::npos) << read(log);
}

// A run file starting with kParameterMarker makes the menu ask for a parameter. The typed
// parameter, including its two trailing blanks, must still yield a file named exactly param.ran in
// C:\VANT, for both access codes.
TEST_F(ShellLaunchTest, EnteredParameterReachesTheProgram) {
  for (const std::string code : {"N", "B"}) {
    SCOPED_TRACE(code);
    std::filesystem::remove(install() / "param.ran");
    const files::AppLine line =
        app("With parameter", std::string(1, files::kParameterMarker) + "touch", code);
    writePage(3, "Work", {line});
    files::writeOpeningPage(install(), "3");
    const auto r = run({"type 1", "key Enter", snap("dialog.txt"), "type param.ran  ", "key Enter",
                        snap("back.png")});
    EXPECT_EQ(r.status, 0) << r.errors;
    EXPECT_NE(snapRows("dialog.txt")[16].find("Enter Command Line Parameter:"), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(install() / "param.ran"));
    // The marker is the menu's to strip for the run only: the page keeps asking.
    EXPECT_EQ(files::readPageForMenu(install(), 3)->lines[0].runFile, line.runFile);
    EXPECT_TRUE(showsPage(snapImage("back.png"), 3, "Work"));
  }
}

// The line runs on drive A with no directory. Only the first two cases map A to the scratch floppy
// folder. With no A drive, Space cannot satisfy the prompt and only Esc leaves it, so nothing
// runs.
TEST_F(ShellLaunchTest, DiskPromptWaitsForTheFloppyOrEsc) {
  std::filesystem::create_directories(scratch("floppy"));
  files::AppLine line = app("Floppy", "touch floppy.ran", "N");
  line.drive = "A:";
  line.directory = "";
  writePage(3, "Work", {line});
  files::writeOpeningPage(install(), "3");
  struct Case {
    std::string name;
    std::string options;
    std::vector<std::string> keys;
    bool ran;
  };
  const Case cases[] = {
      {"disk in the drive", "--drive 'A=" + scratch("floppy").string() + "'", {"key Space"}, true},
      {"aborted", "--drive 'A=" + scratch("floppy").string() + "'", {"key Esc"}, false},
      {"no disk, then aborted", "", {"key Space", "key Esc"}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove(scratch("floppy") / "floppy.ran");
    std::vector<std::string> script{"type 1", "key Enter"};
    script.insert(script.end(), c.keys.begin(), c.keys.end());
    script.push_back(snap("back.png"));
    const auto r = run(script, c.options);
    EXPECT_EQ(r.status, 0) << r.errors;
    EXPECT_EQ(std::filesystem::exists(scratch("floppy") / "floppy.ran"), c.ran);
    EXPECT_TRUE(showsPage(snapImage("back.png"), 3, "Work"));
  }
}

using ShellExitTest = ShellRun;

// Esc leaves the menu for a text screen that tells how to restart. When MODULE9.DAT is present,
// its command runs in C:\SUB first and is echoed on row 4 after the prompt. Typing VANT then
// brings the titles back.
TEST_F(ShellExitTest, EscShowsHowToRestartAndVantStartsTheMenuAgain) {
  struct Case {
    std::string name;
    std::optional<files::IconApp> escApp;  // MODULE9.DAT
    std::string promptRow;                 // row 4 of the text screen
    std::string ranFile;                   // in C:\SUB, left by the Esc application
  };
  const std::string longCommand = "touch the-esc-application-has-run-its-whole-command-line.ran";
  const Case cases[] = {
      {"plain exit", std::nullopt, "C:\\>", ""},
      {"exit through the Esc application", files::IconApp{"Leave", "C", "SUB", "touch esc.ran"},
       "C:\\SUB>touch esc.ran", "esc.ran"},
      // Far more keys than the 15 the keyboard buffer holds.
      {"a long Esc application", files::IconApp{"Leave", "C", "SUB", longCommand},
       "C:\\SUB>" + longCommand, "the-esc-application-has-run-its-whole-command-line.ran"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // SUB is emptied and MODULE9.DAT removed on each pass. The plain exit then has no Esc
    // application, and the files found in SUB come from this case alone.
    std::filesystem::remove_all(driveC() / "SUB");
    std::filesystem::create_directories(driveC() / "SUB");
    files::deleteIconApp(install(), 9);
    if (c.escApp) files::writeIconApp(install(), 9, *c.escApp);
    const auto r = run({"key Esc", snap("exit.txt"), snap("exit.png"), "type VANT", "key Enter",
                        snap("again.png")});
    EXPECT_EQ(r.status, 0) << r.errors;
    const auto rows = snapRows("exit.txt");
    EXPECT_EQ(rows[2], "  To re-start Orvaldex VANT type: VANT");
    EXPECT_EQ(rows[4], c.promptRow);
    std::set<std::string> ran;
    for (const auto& entry : std::filesystem::directory_iterator(driveC() / "SUB"))
      ran.insert(entry.path().filename().string());
    EXPECT_EQ(ran, c.ranFile.empty() ? std::set<std::string>{} : std::set{c.ranFile});
    // The two names stand out: yellow in the sentence, light red as the thing to type.
    const SnapImage exit = snapImage("exit.png");
    // Column c of text row 2 covers x (c - 1) * 8 to c * 8 - 1 and y 16 to 31. In "  To re-start
    // Orvaldex VANT type: VANT", column 3 is the T, column 24 the first V of VANT (x 184 to 191),
    // column 29 the t of type and column 35 the last V.
    const auto inkOfColumn = [&](int column) {
      return exit.inkIn((column - 1) * 8, 16, column * 8 - 1, 31, 0);
    };
    EXPECT_EQ(inkOfColumn(3), std::set<int>{7});
    EXPECT_EQ(inkOfColumn(24), std::set<int>{14});
    EXPECT_EQ(inkOfColumn(29), std::set<int>{7});
    EXPECT_EQ(inkOfColumn(35), std::set<int>{12});
    EXPECT_TRUE(showsTitles(snapImage("again.png"), 1));
  }
}

// The first case holds Ctrl around Esc with explicit down and up steps; the second right-clicks at
// (60, 130). Either way the titles must still be on screen afterwards.
TEST_F(ShellExitTest, EscWithCtrlOrTheRightButtonStaysInTheMenu) {
  // Both open the Esc application's editor instead, which is not there yet.
  const std::vector<std::string> cases[] = {
      {"ctrl down", "key Esc", "ctrl up"},
      {"click 60 130 right"},
  };
  for (const auto& keys : cases) {
    SCOPED_TRACE(keys.front());
    std::vector<std::string> script{snap("before.png")};
    script.insert(script.end(), keys.begin(), keys.end());
    script.push_back(snap("after.png"));
    const auto r = run(script);
    EXPECT_EQ(r.status, 0) << r.errors;
    EXPECT_TRUE(showsTitles(snapImage("after.png"), 1));
  }
}

}  // namespace
}  // namespace vant
