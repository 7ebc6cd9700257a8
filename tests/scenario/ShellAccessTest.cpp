// The menu's protected actions and its function keys, run through vant on a scripted machine.
#include <gtest/gtest.h>

#include <fstream>

#include "../unit/TestMachine.h"
#include "ShellRun.h"
#include "common/files/MasterFile.h"
#include "common/files/ModuleFile.h"
#include "common/files/StoredPasswordFile.h"
#include "common/forms/LinePassword.h"
#include "common/screen/DRAWVGA.h"
#include "shell/AccessControl.h"

namespace vant::testing {
namespace {}  // namespace
// The encoded "abc" password, shared by the protected lines here and by the PasswordGate test
// further down.
const StoredPassword kAbc = encodeLinePassword("abc", 3);
namespace {
const std::vector<std::string> kToPage3 = {"type 3", "key Enter"};

std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The gate's three tries, each typed and ended with Enter.
std::vector<std::string> tries(std::initializer_list<const char*> typed) {
  std::vector<std::string> lines;
  for (const char* t : typed) {
    if (*t) lines.push_back(std::string("type ") + t);
    lines.push_back("key Enter");
  }
  return lines;
}

// The function-key bar n as the main screen draws it with label.
::testing::AssertionResult showsKeyLabel(const SnapImage& snap, int n, const std::string& label) {
  // Redraws bar n on a clean framebuffer. The bar is flat when the label is 20 spaces, which marks
  // an empty slot. The test compares only its rectangle; for n = 3 that is y 225 to 239.
  const auto reference = std::make_unique<pc::Framebuffer>();
  const bool flat = label == std::string(20, ' ');
  DRAWBOXL(*reference, n + 12, flat ? 1 : 0, 15, 8, 7);
  int x = 50, y = 180 + 16 * n;
  TEXT8X8(*reference, "F" + std::to_string(n), x, y, 8, 0, 4);
  x = 67, y = 180 + 16 * n;
  TEXT8X8(*reference, ">- " + label, x, y, 8, 0, 0);
  return matchesIn(snap, *reference, "F" + std::to_string(n) + " " + label, 41, 177 + 16 * n, 266,
                   191 + 16 * n);
}

class ShellAccessTest : public ShellRun {
 protected:
  files::AppLine protectedLine(std::string accessCode) {
    // The check number and password are copied from kAbc, so "abc" is the one reply that opens the
    // line.
    files::AppLine line = app("Marker", "touch done.ran", std::move(accessCode));
    line.checkNumber = kAbc.checkNumber;
    line.password = kAbc.text;
    return line;
  }
};

TEST_F(ShellAccessTest, ProtectedLinesRunOnlyAfterTheirPassword) {
  const struct {
    const char* name;
    const char* accessCode;
    std::vector<std::string> typed;
    bool runs;
  } kCases[] = {
      {"fast load, third try", "A", tries({"abd", "", "abc"}), true},
      {"resident, first try", "Y", tries({"abc"}), true},
      {"three misses", "A", tries({"x", "ab", "abcd"}), false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    // Cleared before each case, so that its expect-file step shows only what this case ran.
    std::filesystem::remove(install() / "done.ran");
    writePage(3, "Work", {protectedLine(c.accessCode)});
    const auto r =
        run(kToPage3 + std::vector<std::string>{"type 1", "key Enter"} + c.typed +
            std::vector<std::string>{snap("after.png"), "expect-no-file PASSWORD.DAT",
                                     c.runs ? "expect-file DONE.RAN" : "expect-no-file DONE.RAN"});
    EXPECT_EQ(r.status, 0) << r.errors;
    EXPECT_TRUE(showsPage(snapImage("after.png"), 3, "Work"));
  }
}

TEST_F(ShellAccessTest, LineWhosePasswordCannotBeReadRefuses) {
  // The record ends before its check number and password: Enter alone must not open it.
  writePage(3, "Work", {});
  // PAGE3.DAT is overwritten with a record that has only five fields, none of them a password, so
  // three blank tries must still refuse.
  std::ofstream(install() / "PAGE3.DAT", std::ios::binary)
      << "\"Work\"\r\n\"Marker\",\"C:\",\"VANT\",\"touch done.ran\",\"A\"\r\n";
  const auto r = run(kToPage3 + std::vector<std::string>{"type 1", "key Enter"} +
                     tries({"", "", ""}) + std::vector<std::string>{"expect-no-file DONE.RAN"});
  EXPECT_EQ(r.status, 0) << r.errors;
}

TEST_F(ShellAccessTest, ProtectionFileGuardsTheExit) {
  ASSERT_TRUE(files::writeStoredPassword(install(), files::ProtectedAction::DosExit, kAbc));
  // Esc from the menu asks for the exit password. Three misses return to the titles, and the later
  // "abc" leaves to the prompt.
  const auto r = run(std::vector<std::string>{"key Esc"} + tries({"a", "b", "c"}) +
                     std::vector<std::string>{snap("refused.png"), "key Esc"} + tries({"abc"}) +
                     std::vector<std::string>{snap("exit.txt")});
  EXPECT_EQ(r.status, 0) << r.errors;
  EXPECT_TRUE(showsTitles(snapImage("refused.png"), 1));
  EXPECT_EQ(snapRows("exit.txt")[2], "  To re-start Orvaldex VANT type: VANT");
}

TEST_F(ShellAccessTest, MasterPasswordsOpenOnlyTheirKeysAndLogByNumber) {
  files::MasterList list;
  // Index 2 of the eight flags is F3.
  list.protection[2] = 1;  // F3
  list.passwords.push_back({"open3", true, {0, 0, 1, 0, 0, 0, 0, 0}});
  // "other" has F3's access cleared, and "open" matches no password. Neither runs F3 or writes
  // MASTER.LOG.
  list.passwords.push_back({"other", true, {1, 1, 0, 1, 1, 1, 1, 1}});
  ASSERT_TRUE(files::writeMasterList(install(), list));
  ASSERT_TRUE(files::writeIconApp(install(), 3, {"Marker", "C", "VANT", "touch done.ran"}));
  const auto refused = run({"key F3", "type other", "key Enter", "key F3", "type open", "key Enter",
                            "expect-no-file DONE.RAN", "expect-no-file MASTER.LOG"});
  EXPECT_EQ(refused.status, 0) << refused.errors;
  const auto granted = run({"key F3", "type open3", "key Enter", "expect-file DONE.RAN"});
  EXPECT_EQ(granted.status, 0) << granted.errors;
  // "open3" is the first stored password, so the log entry starts with #1 and has the scripted
  // date and time.
  EXPECT_EQ(read(install() / "MASTER.LOG"), "#1..F3...12-12-2026..10:00:00\r\n");
}

TEST_F(ShellAccessTest, IconEditorSetsAndDeletesAKeysApplication) {
  // The drive field keeps one character: "cd" is saved as c.
  const auto r = run({"key Ctrl+F3", "key c", "type My Tool", "key Enter", "type cd", "key Enter",
                      "type VANT", "key Enter", "type touch icon.ran", "key Enter", "key s",
                      snap("set.png"), "expect-file MODULE3.DAT"});
  EXPECT_EQ(r.status, 0) << r.errors;
  EXPECT_EQ(read(install() / "MODULE3.DAT"), "My Tool\r\nc\r\nVANT\r\ntouch icon.ran\r\n");
  // The bar shows the new title padded to 20 characters.
  EXPECT_TRUE(showsKeyLabel(snapImage("set.png"), 3, "My Tool             "));

  const auto ran = run({"key F3", "expect-file ICON.RAN"});
  EXPECT_EQ(ran.status, 0) << ran.errors;

  const auto deleted =
      run({"key Ctrl+F3", "key d", snap("deleted.png"), "expect-no-file MODULE3.DAT"});
  EXPECT_EQ(deleted.status, 0) << deleted.errors;
  // Deleting F3's application flattens bar 3 only. Bar 6 keeps its own label.
  EXPECT_TRUE(showsKeyLabel(snapImage("deleted.png"), 3, std::string(20, ' ')));
  EXPECT_TRUE(showsKeyLabel(snapImage("deleted.png"), 6, "11 Digit Calculator "));
}

TEST_F(ShellAccessTest, DamagedIconFileShowsWhatFits) {
  {
    std::ofstream out(install() / "MODULE3.DAT", std::ios::binary);
    // 10 << 20 is 10,485,760 T's, with no directory or run-file line after them.
    out << std::string(10 << 20, 'T') << "\r\n\x01\xff\r\n";  // no directory, no run file
  }
  const auto r = run({snap("main.png"), "key Ctrl+F3", snap("editor.txt"), "key Esc"});
  EXPECT_EQ(r.status, 0) << r.errors;
  // Both the bar and the editor's Title field show only the first 20 T's.
  EXPECT_TRUE(showsKeyLabel(snapImage("main.png"), 3, std::string(20, 'T')));
  EXPECT_EQ(snapRows("editor.txt")[15].substr(11, 30), "    Title:" + std::string(20, 'T'));
}

TEST_F(ShellAccessTest, IconApplicationOnDriveAAsksForTheDisk) {
  // An application set on drive a opens a prompt to insert the disk, and Esc returns to the
  // titles.
  ASSERT_TRUE(files::writeIconApp(install(), 4, {"Floppy", "a", "", "true"}));
  const auto r = run({"key F4", snap("disk.png"), "key Esc", snap("back.png")});
  EXPECT_EQ(r.status, 0) << r.errors;
  EXPECT_TRUE(
      showsCells(snapImage("disk.png"), "Insert Floppy Disk Into Drive A:", 90, 210, 15, 6));
  EXPECT_TRUE(showsTitles(snapImage("back.png"), 1));
}

TEST_F(ShellAccessTest, F8OpensThePromptAndExitComesBack) {
  writePage(3, "Work", {});
  const auto r =
      run(kToPage3 + std::vector<std::string>{"key F8", snap("shell.txt"), "type echo hello there",
                                              "key Enter", snap("echo.txt"), "type EXIT",
                                              "key Enter", snap("back.png")});
  EXPECT_EQ(r.status, 0) << r.errors;
  // Row 2 of the prompt names EXIT as the way back, and typing EXIT returns to page 3.
  EXPECT_EQ(snapRows("shell.txt")[2], "  To re-start Orvaldex VANT type: EXIT");
  const auto echo = snapRows("echo.txt");
  EXPECT_NE(std::find(echo.begin(), echo.end(), "hello there"), echo.end());
  EXPECT_TRUE(showsPage(snapImage("back.png"), 3, "Work"));
}

}  // namespace
}  // namespace vant::testing

namespace vant::shell {
namespace {

TEST(PasswordGate, GrantsOnlyOnTheGatesExactYes) {
  const struct {
    const char* name;
    const char* reply;  // what the gate leaves; nullptr: the gate never ran
    bool granted;
  } kCases[] = {{"yes", "\"YES\"\r\n", true},
                {"no", "\"NO\"\r\n", false},
                {"anything else", "\"MAYBE\"\r\n", false},
                {"gate did not run", nullptr, false}};
  for (const auto& c : kCases) {
    files::testing::ScratchFolder folder;
    testing::TestMachine m;
    // The stub below writes PASSWORD.DAT into the scratch folder, which is made the current
    // directory for the gate.
    ASSERT_TRUE(m.pc.setCurrentDir(folder.path()));
    // Stands in for running ORVLPAS: it checks the command line and leaves the case's reply as
    // PASSWORD.DAT.
    m.pc.setCommandRunner([&](std::string_view line) {
      EXPECT_EQ(line, "ORVLPAS");
      if (c.reply) std::ofstream(folder.path() / "PASSWORD.DAT", std::ios::binary) << c.reply;
    });
    EXPECT_EQ(AccessControl(m.pc).PasswordGate(testing::kAbc), c.granted) << c.name;
    // PASSWORD.DAT is absent after every case, including a refused reply and a gate that left no
    // file.
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "PASSWORD.DAT")) << c.name;
  }
}

}  // namespace
}  // namespace vant::shell

namespace vant::testing {
namespace {

using ShellFindTest = ShellRun;

TEST_F(ShellFindTest, FindBoxStartsTheChosenLineAndEscRestoresTheScreen) {
  writePage(2, "Tools", {app("Text Editor", "true", "N"), app("Marker", "touch found.ran", "N")});
  writePage(5, "More", {app("Mark Down", "true", "N")});
  // / and Ctrl+F both open the find box. "mark" matches Marker and Mark Down; Down then Up returns
  // to Marker, which Enter starts.
  const auto r = run({snap("before.png"), "key /", "type ark", snap("box.txt"), "key Esc",
                      snap("after.png"), "key Ctrl+F", "type mark", "key Down", "key Up",
                      "key Enter", "expect-file FOUND.RAN", snap("back.png")});
  EXPECT_EQ(r.status, 0) << r.errors;
  const SnapImage before = snapImage("before.png"), after = snapImage("after.png");
  // The header's clock moves on; everything the box covered is as it was.
  int changed = 0;
  // The compared area, x 300 to 608 and y 56 to 448, covers the box and leaves out the header
  // clock.
  for (int y = 56; y <= 448; ++y) {
    for (int x = 300; x <= 608; ++x) changed += before.at(x, y) != after.at(x, y);
  }
  EXPECT_EQ(changed, 0) << "Esc leaves the screen as it was";
  EXPECT_TRUE(showsPage(snapImage("back.png"), 2, "Tools"));
}

}  // namespace
}  // namespace vant::testing
