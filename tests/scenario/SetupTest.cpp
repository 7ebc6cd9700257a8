// The setup program, reached from the menu's "S" as a user reaches it, with the bytes of the
// files each option leaves.
#include <gtest/gtest.h>

#include <fstream>

#include "../unit/TestMachine.h"
#include "HeadlessRun.h"
#include "ShellRun.h"
#include "common/files/LineForms.h"
#include "common/files/MasterFile.h"
#include "common/files/ModuleFile.h"
#include "common/forms/LinePassword.h"
#include "pc/video/ScreenImage.h"
#include "setup/LogViewer.h"
#include "setup/Orvlsetp.h"
#include "setup/TimedAppEditor.h"

namespace vant::testing {
namespace {

// Joins two step lists into one script: a copy of the left list gets the right list appended. This
// lets each test write kSetup plus its own steps.
std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Into setup from the titles screen; back out with Esc at the end of a script.
const std::vector<std::string> kSetup = {"key s"};

// Fixture whose helpers all work on names inside install(). writeRaw opens the file in binary
// mode, so the \r\n in seeded records reaches the file unchanged.
class SetupTest : public ShellRun {
 protected:
  std::string file(std::string_view name) { return read(install() / name); }
  bool exists(std::string_view name) { return std::filesystem::exists(install() / name); }
  void writeRaw(std::string_view name, std::string_view bytes) {
    std::ofstream(install() / name, std::ios::binary) << bytes;
  }
};

// Setup started directly with the tail " 2.1" must refuse. The screen stays in text mode and row 0
// carries the refusal, with Enter from the script dismissing it.
TEST(SetupStart, AnotherTailRefusesWithoutDrawing) {
  files::testing::ScratchFolder folder;
  auto machine = testing::scriptedMachine("key Enter\n", folder.path());
  // The run goes inside runScripted so that the scripted keys, not a real keyboard, drive it to
  // its end.
  testing::runScripted([&] { setup::Orvlsetp(*machine).run(" 2.1"); });
  EXPECT_EQ(machine->video().mode(), pc::VideoMode::Text);
  EXPECT_EQ(pc::readScreenText(machine->video())[0],
            "This module runs only as part of Orvaldex VANT (tm)  V2.0");
}

TEST_F(SetupTest, MenuClicksUseStrictBandsAndEscReturnsToTheMenu) {
  // Both exit files are seeded with the same one-record line. Whether each one survives is then
  // the only thing that differs between them.
  writeRaw("DOSEXIT1.IFO", "1,\"x\"\r\n");
  writeRaw("APPEXIT1.IFO", "1,\"x\"\r\n");
  // The "Y" and "N" stand over the question's end, as placed. y = 176 lies between A and B and
  // selects nothing; 177 is B, whose "No" has no file to delete.
  // The right button selects nothing either. Then "c" answered No deletes APPEXIT1.IFO only.
  const auto r =
      run(kSetup + std::vector<std::string>{"click 300 176", "press 300 200 right", "release",
                                            "click 300 177", snap("b.png"), "key n", "key c",
                                            "key n", "key Esc", snap("back.png")});
  // Status 0 means the script ran to its end without errors; the harness's error text is printed
  // only on failure.
  EXPECT_EQ(r.status, 0) << r.errors;
  // DOSEXIT1.IFO still being here shows that the click at y = 176, the right-button press and the
  // B dialog answered No all deleted nothing.
  EXPECT_TRUE(exists("DOSEXIT1.IFO"));
  EXPECT_FALSE(exists("APPEXIT1.IFO"));
  // The snapshot taken after the click at y = 177 must show the B dialog's title. This proves 177
  // falls inside B's band.
  EXPECT_TRUE(showsCells(snapImage("b.png"), "Password Protect Setup Module", 140, 220, 7, 6));
  // After Esc leaves setup, the menu's titles screen is drawn again.
  EXPECT_TRUE(showsTitles(snapImage("back.png"), 1));
}

TEST_F(SetupTest, EditorProtectionSetWithThePasswordDialogIsAskedByTheMenu) {
  writePage(3, "Work", {app("Echo", "true", "N")});
  // Esc and other keys do not answer the question; Y does.
  const auto set =
      run(kSetup + std::vector<std::string>{"key c", "key Esc", "key x", "key y", "type abc",
                                            "key Enter", "key a", "key Esc"});
  EXPECT_EQ(set.status, 0) << set.errors;
  // The expected bytes come from encoding "abc" with 3, not from a written-out constant.
  // APPEXIT1.IFO must hold exactly one quoted record: the check number, then the encoded text.
  const StoredPassword abc = encodeLinePassword("abc", 3);
  EXPECT_EQ(file("APPEXIT1.IFO"), files::quotedRecordLine({abc.checkNumber, abc.text}));
  // The gate now stands before the editor: three misses keep it shut, the password opens it.
  const auto asked = run({"type 3", "key Enter", "key e", "type x", "key Enter", "type y",
                          "key Enter", "type z", "key Enter", snap("shut.png"), "key e", "type abc",
                          "key Enter", snap("open.png"), "key Esc"});
  // This second run starts at the menu without kSetup. It goes to page 3, then tries the editor
  // with x, y and z before the snapshot, and finally with abc.
  EXPECT_EQ(asked.status, 0) << asked.errors;
  // After the third miss the menu shows page 3 "Work" again, so the editor stayed closed.
  EXPECT_TRUE(showsPage(snapImage("shut.png"), 3, "Work"));
  EXPECT_TRUE(
      showsCells(snapImage("open.png"), "Applications List Editing Utility", 300, 402, 3, 0));
}

TEST_F(SetupTest, TreeSwitchAndOpeningPageWriteOnlyWhatTheAnswersSay) {
  // Exact contents of NOTREE.IFO: one line ending in \r\n. The d answer Y leaves no such file,
  // while each d answered N writes it.
  const std::string noTree = "Do not update directory file at startup.\r\n";
  // Answering N to d twice in a row must still leave the single line. Typing 41 for the opening
  // page writes no ORVLMODE.DAT, " 7" writes page 7, and a later 0 writes nothing.
  const auto r =
      run(kSetup + std::vector<std::string>{"key d",     "key y",     "expect-no-file NOTREE.IFO",
                                            "key d",     "key n",     "key d",
                                            "key n",     "key f",     "key n",
                                            "type 41",   "key Enter", "expect-no-file ORVLMODE.DAT",
                                            "key f",     "key n",     "type  7",
                                            "key Enter", "key f",     "key n",
                                            "type 0",    "key Enter", "key Esc"});
  EXPECT_EQ(r.status, 0) << r.errors;
  // The whole file is compared byte for byte, including the closing \r\n.
  EXPECT_EQ(file("NOTREE.IFO"), noTree);
  // The field's first place takes 0 to 4 only: page 7 is typed as " 7".
  EXPECT_EQ(file("ORVLMODE.DAT"), "7\r\n") << "page 0 leaves page 7";
  // In a separate run, the f question answered Y removes ORVLMODE.DAT rather than writing it.
  const auto titles = run(kSetup + std::vector<std::string>{"key f", "key y", "key Esc"});
  EXPECT_EQ(titles.status, 0) << titles.errors;
  EXPECT_FALSE(exists("ORVLMODE.DAT"));
}

TEST_F(SetupTest, BlankingKeepsTheReservedItemAndStoresAtLeastOneSecond) {
  // The third field holds a comma. Expecting it back intact shows that CONFIG.IFO is read and
  // written as quoted fields, with only the fourth field changed by the e answer.
  files::writeInstallConfig(install(), {"C:", "VANT", "kept, as is", "YES"});
  // Turning blanking off writes NO into CONFIG.IFO and does not create TIME.DAT.
  const auto off = run(kSetup + std::vector<std::string>{"key e", "key n", "key Esc"});
  EXPECT_EQ(off.status, 0) << off.errors;
  EXPECT_EQ(file("CONFIG.IFO"), "\"C:\",\"VANT\",\"kept, as is\",\"NO\"\r\n");
  EXPECT_FALSE(exists("TIME.DAT"));
  // The field shows 30; blanked out it stores 1.
  const auto on = run(kSetup + std::vector<std::string>{"key e", "key y", snap("delay.txt"),
                                                        "type    ", "key Enter", "key Esc"});
  // The second run turns blanking on and types four spaces over the shown delay before Enter.
  EXPECT_EQ(on.status, 0) << on.errors;
  // Row 17 of the text snapshot is where the delay field shows its starting value of 30.
  EXPECT_NE(snapRows("delay.txt")[17].find("30"), std::string::npos) << snapRows("delay.txt")[17];
  EXPECT_EQ(file("CONFIG.IFO"), "\"C:\",\"VANT\",\"kept, as is\",\"YES\"\r\n");
  // Turning blanking on writes YES back, and the blanked delay is stored as 1, surrounded by
  // spaces.
  EXPECT_EQ(file("TIME.DAT"), " 1 \r\n");
}

TEST_F(SetupTest, LogoIsSavedAsThreeLinesOf22AndEscLeavesTheFile) {
  const auto saved = run(
      kSetup + std::vector<std::string>{"key g", "type Hello", "key Down", "type World", "key Up",
                                        "key Up", "type Third", "key Esc", "key s", "key Esc"});
  EXPECT_EQ(saved.status, 0) << saved.errors;
  // Each word is 5 letters and each saved line is 22 wide, so 17 spaces pad every line.
  const std::string pad(17, ' ');
  const std::string bytes = "Hello" + pad + "\r\nWorld" + pad + "\r\nThird" + pad + "\r\n";
  EXPECT_EQ(file("ORVLLOGO.IFO"), bytes) << "Up from line 1 wraps to line 3";
  // Typing XXXX and leaving with Esc three times, never s, must leave the saved logo file exactly
  // as before.
  const auto dropped =
      run(kSetup + std::vector<std::string>{"key g", "type XXXX", "key Esc", "key Esc", "key Esc"});
  EXPECT_EQ(dropped.status, 0) << dropped.errors;
  EXPECT_EQ(file("ORVLLOGO.IFO"), bytes);
}

TEST_F(SetupTest, MasterPasswordSetForF6IsHashedLoggedAndShownInTheViewer) {
  // Slot 6 gets an application whose command creates done.ran. That file's appearance later shows
  // F6 really ran.
  ASSERT_TRUE(files::writeIconApp(install(), 6, {"Marker", "C", "VANT", "touch done.ran"}));
  // No MASTER.DAT: password 1 is logged and opens every icon. F1 in the field does nothing.
  const auto set =
      run(kSetup + std::vector<std::string>{"key h", "key Enter", "type secret6", "key F1",
                                            "key Down", "key F1", "key Esc"});
  EXPECT_EQ(set.status, 0) << set.errors;
  // The raw file must not contain the typed password in plain form.
  const std::string stored = file("MASTER.DAT");
  EXPECT_EQ(stored.find("secret6"), std::string::npos);
  // The first line holds eight 1s, one protection flag per icon key. The next is the quoted
  // password record, stored as an argon2id hash string behind an asterisk.
  EXPECT_TRUE(stored.starts_with("1,1,1,1,1,1,1,1\r\n\"*$argon2id$")) << stored;
  // Saving again without typing keeps the hash byte for byte; Esc in the editor saves nothing.
  const auto kept =
      run(kSetup + std::vector<std::string>{"key h", "key Enter", snap("hidden.txt"), "key Down",
                                            "key F1", "key h", "key Enter", "type other", "key Esc",
                                            "key Esc", "key Esc"});
  // Opening the record and saving again with F1 without retyping leaves MASTER.DAT byte-identical.
  // The later edit that types "other" and leaves with Esc writes nothing either.
  EXPECT_EQ(kept.status, 0) << kept.errors;
  EXPECT_EQ(file("MASTER.DAT"), stored);
  // Row 8 masks the stored password with eight asterisks, though secret6 has seven characters.
  EXPECT_NE(snapRows("hidden.txt")[8].find("Password: ********"), std::string::npos)
      << snapRows("hidden.txt")[8];
  // The menu takes it for F6 and logs the use by number, which the viewer shows.
  const auto used = run({"key F6", "type secret6", "key Enter", "expect-file DONE.RAN", "key s",
                         "key j", snap("log.txt"), "key Esc", "key Esc"});
  EXPECT_EQ(used.status, 0) << used.errors;
  const std::string log = file("MASTER.LOG");
  // The entry is password number 1, key F6 and the scripted clock's date. Only the part up to the
  // minutes is compared, so the seconds may differ.
  EXPECT_TRUE(log.starts_with("#1..F6...12-12-2026..10:00:")) << log;
  // Row 7 is the viewer's first log row. The first 29 characters are the 27 of the checked prefix
  // plus the two seconds digits, so the viewer shows the entry in full up to the seconds.
  EXPECT_NE(snapRows("log.txt")[7].find(log.substr(0, 29)), std::string::npos)
      << snapRows("log.txt")[7];
  // Typing over the asterisks replaces the whole password, not its first characters.
  std::filesystem::remove(install() / "done.ran");
  const auto replaced =
      run(kSetup + std::vector<std::string>{"key h", "key Enter", "type new", "key Down", "key F1",
                                            "key Esc", "key F6", "type new", "key Enter",
                                            "expect-file DONE.RAN"});
  EXPECT_EQ(replaced.status, 0) << replaced.errors;
  // A new password gives a different stored record, and F6 then opens with "new" alone.
  EXPECT_NE(file("MASTER.DAT"), stored);
}

TEST_F(SetupTest, IconFlagToggledThenEscLeavesMasterDatAsItWas) {
  // The seeded record holds no hash. If it survives byte for byte, Esc from the icon screen after
  // a Space toggle wrote nothing.
  writeRaw("MASTER.DAT", "1,1,1,1,1,1,1,1\r\n\"*pw\",1,1,1,1,1,1,1,1\r\n");
  const auto r = run(kSetup + std::vector<std::string>{"key h", "key Space", "key Esc", "key Esc"});
  EXPECT_EQ(r.status, 0) << r.errors;
  EXPECT_EQ(file("MASTER.DAT"), "1,1,1,1,1,1,1,1\r\n\"*pw\",1,1,1,1,1,1,1,1\r\n");
}

TEST_F(SetupTest, UnprotectedIconIsBlankedOutYetItsFlagIsSaved) {
  // Here the record's password is plain "pw". Saving is expected to replace it with a hash under
  // which "pw" still checks.
  writeRaw("MASTER.DAT", "1,1,1,1,1,1,1,1\r\n\"pw\",1,1,1,1,1,1,1,1\r\n");
  // F2 off on the icon screen; in the editor its line is hidden, and Space there still toggles.
  const auto r =
      run(kSetup + std::vector<std::string>{"key h", "key Down", "key Space", "key Enter",
                                            "key Down", "key Down", "key Down", "key Space",
                                            snap("hidden.txt"), "key F1", "key Esc"});
  EXPECT_EQ(r.status, 0) << r.errors;
  // Row 14 still lists the F1 icon, but row 15 has no F2 line, because F2's protection was
  // switched off.
  EXPECT_NE(snapRows("hidden.txt")[14].find("F1 Icon"), std::string::npos);
  EXPECT_EQ(snapRows("hidden.txt")[15].find("F2 Icon"), std::string::npos);
  // The saved file is read back through the shared reader, not compared as bytes, because the hash
  // makes the bytes unpredictable.
  const auto list = files::readMasterListForCheck(install());
  ASSERT_TRUE(list);
  // Only the second flag, F2's, is 0 in both the protection line and the password's access line.
  EXPECT_EQ(list->protection, (std::array<int, 8>{1, 0, 1, 1, 1, 1, 1, 1}));
  ASSERT_EQ(list->passwords.size(), 1U);
  EXPECT_EQ(list->passwords[0].access, (std::array<int, 8>{1, 0, 1, 1, 1, 1, 1, 1}));
  EXPECT_TRUE(files::isPasswordHash(list->passwords[0].password));
  EXPECT_TRUE(files::checkIconPassword(*list, 1, "pw").allowed) << "the old password, hashed";
}

TEST_F(SetupTest, LogViewerPagesA40LineLog) {
  std::string log;
  // Forty entries numbered 1 to 40, each a complete record ending in \r\n.
  for (int n = 1; n <= 40; ++n) log += "#" + std::to_string(n) + "..F1...12-12-2026..10:00:00\r\n";
  writeRaw("MASTER.LOG", log);
  // The script pages through the log, then clears it with k answered Y, and reopens the viewer on
  // the empty message.
  const auto r = run(
      kSetup + std::vector<std::string>{"key j", snap("open.txt"), "key PgUp", snap("pgup.txt"),
                                        "key PgUp", "key PgDn", snap("pgdn.txt"), "key End",
                                        "key Down", snap("end.txt"), "key Esc", "key k", "key y",
                                        "key j", snap("empty.txt"), "key x", "key Esc"});
  EXPECT_EQ(r.status, 0) << r.errors;
  // Takes the number between '#' and the first ".." on row 7, the viewer's first log row. For
  // "#26..F1..." it returns "26".
  const auto firstShown = [this](std::string_view snapName) {
    const std::string row = snapRows(snapName)[7];
    const std::size_t at = row.find('#') + 1;
    return row.substr(at, row.find("..") - at);
  };
  // The window shows 15 rows (rows 7 to 21). Opening on 40 lines starts at 40 - 15 + 1 = 26, so
  // row 21 shows #40.
  EXPECT_EQ(firstShown("open.txt"), "26");
  // PgUp from 26 gives 11. The second PgUp stops at 1, which PgDn then turns into 15. End returns
  // to 26, and Down there stays at 26.
  EXPECT_EQ(firstShown("pgup.txt"), "11");
  EXPECT_EQ(firstShown("pgdn.txt"), "15");
  EXPECT_EQ(firstShown("end.txt"), "26");
  EXPECT_NE(snapRows("open.txt")[21].find("#40."), std::string::npos);
  EXPECT_NE(snapRows("empty.txt")[10].find("MASTER.LOG file is empty or does not exist."),
            std::string::npos);
}

TEST(LogPaging, MovesStayInsideTheLog) {
  // Each case gives the line count, the first line shown, the move and the first line expected
  // after it.
  const struct {
    int count, first;
    setup::LogMove move;
    int expected;
  } kCases[] = {{10, 1, setup::LogMove::Down, 1},   {10, 1, setup::LogMove::PgDn, 1},
                {10, 1, setup::LogMove::End, 1},    {16, 2, setup::LogMove::Up, 1},
                {16, 1, setup::LogMove::Down, 2},   {16, 2, setup::LogMove::Down, 2},
                {40, 26, setup::LogMove::PgUp, 11}, {40, 11, setup::LogMove::PgUp, 1},
                {40, 1, setup::LogMove::PgDn, 15},  {40, 26, setup::LogMove::Down, 26},
                {40, 15, setup::LogMove::Home, 1},  {40, 1, setup::LogMove::End, 26}};
  for (const auto& c : kCases) {
    EXPECT_EQ(setup::logFirstAfter(c.move, c.first, c.count), c.expected)
        << c.count << " lines from " << c.first;
  }
  // On opening, the last 15 lines are shown: 16 lines start at 2, while 3 lines start at 1.
  EXPECT_EQ(setup::logFirstAtOpen(16), 2);
  EXPECT_EQ(setup::logFirstAtOpen(3), 1);
}

TEST_F(SetupTest, InstallPathRefusesAMissingDriveAndSavesAKnownOne) {
  // The default CONFIG.IFO is kept so that the refused save can be checked byte for byte.
  const std::string before = file("CONFIG.IFO");
  // Drive q is not present. Save gives one beep and writes nothing.
  const auto refused =
      run(kSetup + std::vector<std::string>{"key l", "key c", "type q", "key Esc", "key s",
                                            "expect-beeps 1", "key Esc", "key Esc"});
  EXPECT_EQ(refused.status, 0) << refused.errors;
  EXPECT_EQ(file("CONFIG.IFO"), before);
  const auto saved =
      run(kSetup + std::vector<std::string>{"key l", "key c", "type c", "key Enter", "type APPS",
                                            "key Esc", "key s", "key Esc"});
  EXPECT_EQ(saved.status, 0) << saved.errors;
  // The drive is written as typed, lowercase, with a colon. The third field is empty and the
  // fourth is YES.
  EXPECT_EQ(file("CONFIG.IFO"), "\"c:\",\"APPS\",\"\",\"YES\"\r\n");
}

TEST_F(SetupTest, TimedApplicationSavedForADateAfter1999) {
  // Time, AM/PM, date, drive, directory, run file, then Esc from the weekdays and Save.
  const auto r =
      run(kSetup + std::vector<std::string>{
                       "key m", "key c", "type 083000", "key Enter", "type pm", "key Enter",
                       "type 122426", "key Enter", "type c", "key Enter", "type VANT", "key Enter",
                       "type TOUCH", "key Enter", "key Space", "key Esc", "key s", "key Esc"});
  EXPECT_EQ(r.status, 0) << r.errors;
  EXPECT_EQ(file("TIME_EXE.DAT"),
            "08:30:00\r\nPM\r\n12-24-26\r\nC:\r\nVANT\r\nTOUCH\r\n\"No \"\r\n\"Yes\"\r\n\"Yes\"\r\n"
            "\"Yes\"\r\n\"Yes\"\r\n\"Yes\"\r\n\"Yes\"\r\n");
  // The menu fires it on that date at that time.
  {
    // TOUCH is written as a shell script that creates fired.ran, and is given owner permissions so
    // it can execute.
    std::ofstream touch(install() / "TOUCH");
    touch << "#!/bin/sh\ntouch fired.ran\n";
  }
  std::filesystem::permissions(install() / "TOUCH", std::filesystem::perms::owner_all);
  // The clock starts at 20:29:58 on 24 December 2026, two seconds before the saved 08:30 PM.
  // Waiting 6 seconds carries it past that time.
  const auto fired = run({"wait 6"}, "--clock '2026-12-24 20:29:58'");
  EXPECT_EQ(fired.status, 0) << fired.errors;
  EXPECT_TRUE(exists("fired.ran"));
  // Esc leaves it; Delete takes it away without asking.
  const auto kept = run(kSetup + std::vector<std::string>{"key m", "key c", "type 11", "key Esc",
                                                          "key Esc", "key Esc"});
  EXPECT_EQ(kept.status, 0) << kept.errors;
  EXPECT_TRUE(exists("TIME_EXE.DAT"));
  // d removes TIME_EXE.DAT at once, with no question in between.
  const auto deleted = run(kSetup + std::vector<std::string>{"key m", "key d", "key Esc"});
  EXPECT_EQ(deleted.status, 0) << deleted.errors;
  EXPECT_FALSE(exists("TIME_EXE.DAT"));
}

TEST_F(SetupTest, TimedApplicationTakesItsDriveAndFileFromThePickLists) {
  // The drive C folder is given an APPS directory holding tool.sh, so that the run-file pick list
  // has exactly one entry to offer.
  std::filesystem::create_directories(driveC() / "APPS");
  std::ofstream(driveC() / "APPS" / "tool.sh") << "true\n";
  // PgDn on the drive, then on the run file once the directory is typed; no date means the
  // weekdays decide.
  const auto r =
      run(kSetup + std::vector<std::string>{"key m", "key c", "type 113000", "key Enter", "type am",
                                            "key Enter", "key Enter", "key PgDn", "key Enter",
                                            "key Enter", "type APPS", "key Enter", "key PgDn",
                                            "key Enter", "key Esc", "key s", "key Esc"});
  EXPECT_EQ(r.status, 0) << r.errors;
  // The date line is empty. The drive, directory and file come from the pick lists. All seven
  // weekday records are Yes, each written as the same quoted record line the shared writer
  // produces.
  EXPECT_EQ(file("TIME_EXE.DAT"),
            "11:30:00\r\nAM\r\n\r\nC:\r\nAPPS\r\ntool.sh\r\n" + files::quotedRecordLine({"Yes"}) +
                files::quotedRecordLine({"Yes"}) + files::quotedRecordLine({"Yes"}) +
                files::quotedRecordLine({"Yes"}) + files::quotedRecordLine({"Yes"}) +
                files::quotedRecordLine({"Yes"}) + files::quotedRecordLine({"Yes"}));
}

TEST_F(SetupTest, TimedFormIsARingFromTheTimeToSaturday) {
  // Up from the time is Saturday's flag; Down from Saturday is the time again. A Save that
  // fails a check stops at the field (the drive, still blank) and writes nothing.
  const auto r =
      run(kSetup + std::vector<std::string>{"key m", "key c", "key Up", "key Space", "key Down",
                                            "type 083000", "key Enter", "type pm", "key Esc",
                                            "key s", "expect-no-file TIME_EXE.DAT", "type c",
                                            "key Esc", "key s", "key Esc"});
  // The first Save, with the drive still blank, writes nothing. After c is typed into the drive
  // field, the second Save writes the file.
  EXPECT_EQ(r.status, 0) << r.errors;
  const std::string bytes = file("TIME_EXE.DAT");
  // Directory and run file are still blank, yet the save succeeds once the drive is set.
  EXPECT_TRUE(bytes.starts_with("08:30:00\r\nPM\r\n\r\nC:\r\n\r\n\r\n")) << bytes;
  // The Space pressed after Up landed on the last weekday flag, so only that one is "No ".
  EXPECT_TRUE(bytes.ends_with("\"Yes\"\r\n\"No \"\r\n")) << bytes;
}

TEST(TimedChecks, EveryYearPassesAndTimesTheClockNeverShowsAreRefused) {
  using setup::TimedField;
  // Builds a set of values from only the four fields firstInvalidField is tested on here.
  const auto with = [](std::string time, std::string half, std::string date, std::string drive) {
    setup::TimedValues v;
    v.time = std::move(time);
    v.halfOfDay = std::move(half);
    v.date = std::move(date);
    v.drive = std::move(drive);
    return v;
  };
  const struct {
    setup::TimedValues values;
    std::optional<TimedField> expected;
  } kCases[] = {
      {with("08:30:00", "PM", "  -  -  ", "C"), std::nullopt},
      {with("08:30:00", "PM", "12-31-89", "C"), std::nullopt},
      {with("08:30:00", "AM", "01-01-00", "C"), std::nullopt},
      {with("08:30:00", "MP", "12-24-26", "C"), std::nullopt},
      {with("00:00:00", "PM", "  -  -  ", "C"), TimedField::Time},
      {with("13:00:00", "PM", "  -  -  ", "C"), TimedField::Time},
      {with("00:30:00", "PM", "  -  -  ", "C"), TimedField::Time},
      {with("08:60:00", "PM", "  -  -  ", "C"), TimedField::Time},
      {with("08:30:99", "PM", "  -  -  ", "C"), TimedField::Time},
      {with("08:30:00", "  ", "  -  -  ", "C"), TimedField::HalfOfDay},
      {with("08:30:00", "PM", "13-01-91", "C"), TimedField::Date},
      {with("08:30:00", "PM", "12-00-26", "C"), TimedField::Date},
      {with("08:30:00", "PM", "12-32-26", "C"), TimedField::Date},
      {with("08:30:00", "PM", "", "C"), TimedField::Date},
      {with("08:30:00", "PM", "  -  -  ", " "), TimedField::Drive},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(setup::firstInvalidField(c.values), c.expected)
        << c.values.time << " " << c.values.halfOfDay << " " << c.values.date;
  }
}

}  // namespace
}  // namespace vant::testing
