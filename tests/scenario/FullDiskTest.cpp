// A disk that fills up under each writer of the system: the older file stays whole, the user is
// told in one line, and nothing goes on with what could not be written.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

#include "../unit/ScratchFolder.h"
#include "HeadlessRun.h"
#include "common/files/ConfigFile.h"
#include "common/files/EditHandOver.h"
#include "common/files/LineForms.h"
#include "common/files/ModuleFile.h"
#include "common/files/PageFile.h"
#include "common/files/SafeFile.h"
#include "common/files/SwitchFile.h"
#include "common/forms/LinePassword.h"
#include "gate/Orvlpas.h"
#include "launcher/Installation.h"
#include "launcher/Programs.h"
#include "pc/command/CommandInterpreter.h"
#include "pc/video/ScreenImage.h"
#include "tree/Orvltree.h"

namespace vant {
namespace {

using files::testing::entriesOf;

class FullDiskTest : public ::testing::Test {
 protected:
  FullDiskTest() {
    files::writeInstallConfig(dir(), {"C:", "", "", "YES"});
    files::writeNoTreeSwitch(dir());
  }

  const std::filesystem::path& dir() const { return folder_.path(); }
  std::string read(std::string_view name) const {
    return files::readWholeFile(dir() / name, 1 << 20).value_or("<none>");
  }
  void plant(std::string_view name, std::string_view contents) {
    ASSERT_TRUE(files::replaceFile(dir() / name, contents));
  }

  // Runs body on a scripted machine over dir() with no byte free on the disk; the run stops at
  // the first wait for input the script does not answer.
  template <typename Body>
  void runOnFullDisk(std::string_view script, Body&& body) {
    machine_ = testing::scriptedMachine(script, dir());
    const files::SimulatedFreeSpace full(0);
    testing::runScripted([&] { body(*machine_); });
  }
  // The menu, as the user starts it.
  void runMenu(std::string_view script) {
    runOnFullDisk(script, [this](pc::VirtualPc& pc) {
      pc::CommandInterpreter interpreter(pc);
      launcher::registerPrograms(interpreter, dir());
      interpreter.runLine("ORVLMNU");
    });
  }
  // The bottom row of the screen the run stopped on.
  std::string bottomRow() const {
    const auto rows = pc::readScreenText(machine_->video());
    std::string row = rows.empty() ? "" : rows.back();
    row.erase(0, row.find_first_not_of(' '));
    row.erase(row.find_last_not_of(' ') + 1);
    return row;
  }
  // The folder holds exactly these names: no temporary file is left behind.
  void expectOnly(std::vector<std::string> names) const {
    std::sort(names.begin(), names.end());
    EXPECT_EQ(entriesOf(dir()), names);
  }

  files::testing::ScratchFolder folder_;
  std::unique_ptr<pc::VirtualPc> machine_;
};

TEST_F(FullDiskTest, TreeUpdateKeepsTheOldListWhole) {
  std::filesystem::create_directories(dir() / "Apps" / "Word");
  const std::string oldList = "C:\\OLD\r\nC:\\OLD\\LIST\r\n";
  plant("CDIRTREE.001", oldList);
  runOnFullDisk("", [](pc::VirtualPc& pc) {
    pc.video().setGraphicsMode();
    EXPECT_EQ(tree::Orvltree(pc).run("C:\\CDIRTREE.001"), 2);
  });
  EXPECT_EQ(read("CDIRTREE.001"), oldList);
  EXPECT_EQ(bottomRow(), "Disk full: cannot write CDIRTREE.001");
  expectOnly({"Apps", "CDIRTREE.001", "CONFIG.IFO", "NOTREE.IFO"});
}

TEST_F(FullDiskTest, GateThatCannotReplyLeavesNoRequestToBeTakenForTheReply) {
  const StoredPassword stored = encodeLinePassword("abc", 3);
  plant("PASSWORD.DAT", files::quotedRecordLine({stored.checkNumber, stored.text}));
  runOnFullDisk("type abc\nkey Enter\n", [](pc::VirtualPc& pc) { gate::Orvlpas(pc).run(""); });
  EXPECT_EQ(read("PASSWORD.DAT"), "<none>");
  EXPECT_EQ(bottomRow(), "Disk full: cannot write PASSWORD.DAT");
}

TEST_F(FullDiskTest, NewPageIsNotOpenedWhenItCannotBeWritten) {
  runMenu("type 5\nkey Enter\ntype Work\nkey Enter\n");
  EXPECT_EQ(read("PAGE5.DAT"), "<none>");
  EXPECT_EQ(bottomRow(), "Disk full: cannot write PAGE5.DAT");
  expectOnly({"CONFIG.IFO", "NOTREE.IFO"});
}

TEST_F(FullDiskTest, FastLoadLaunchStaysInTheMenuWithoutItsFiles) {
  files::PageFile page;
  page.pageTitle = "Work";
  page.lines[0] = {"Editor", "C:", "", "vi", "B", 0, "nocode", "", ""};
  ASSERT_TRUE(files::writePageFile(dir(), 1, page));
  plant("ORVL1234.BAT", "@ECHO OFF\r\nOLD\r\n");
  runMenu("type 1\nkey Enter\ntype 1\nkey Enter\n");
  EXPECT_EQ(read("ORVL1234.BAT"), "@ECHO OFF\r\nOLD\r\n");
  EXPECT_EQ(read("WHERE123.DAT"), "<none>");
  EXPECT_EQ(bottomRow(), "Disk full: cannot write ORVL1234.BAT");
  // The menu did not end: nothing waits in the keyboard for the interpreter.
  EXPECT_TRUE(machine_->keyboard().empty());
}

TEST_F(FullDiskTest, EditorDoesNotStartOnAnOlderHandOver) {
  files::PageFile page;
  page.pageTitle = "Work";
  ASSERT_TRUE(files::writePageFile(dir(), 1, page));
  ASSERT_TRUE(files::writeEditHandOver(dir(), {"PAGE9.DAT", 3}));
  const std::string older = read("APP.DAT");
  runMenu("type 1\nkey Enter\nkey e\n");
  // The editor deletes the hand-over it reads: it is still there, so the editor never ran.
  EXPECT_EQ(read("APP.DAT"), older);
  EXPECT_EQ(bottomRow(), "Disk full: cannot write APP.DAT");
}

TEST_F(FullDiskTest, IconSettingsKeepTheirOldFile) {
  ASSERT_TRUE(files::writeIconApp(dir(), 3, {"Old Tool", "c", "", "old"}));
  const std::string older = read("MODULE3.DAT");
  runMenu("key Ctrl+F3\nkey c\ntype New\nkey Enter\nkey Enter\nkey Enter\nkey Enter\nkey s\n");
  EXPECT_EQ(read("MODULE3.DAT"), older);
  EXPECT_EQ(bottomRow(), "Disk full: cannot write MODULE3.DAT");
}

TEST_F(FullDiskTest, FirstStartLeavesNoHalfInstallation) {
  const auto target = dir() / "vant";
  files::PageFile first;
  first.pageTitle = "Start";
  std::string error;
  {
    const files::SimulatedFreeSpace full(0);
    error = launcher::ensureInstallation(target, {"C:", "vant"}, {first});
  }
  EXPECT_EQ(error, "Disk full: cannot write " + (target / "CONFIG.IFO").string());
  expectOnly({"CONFIG.IFO", "NOTREE.IFO"});
  // With room again the next start installs it whole.
  EXPECT_EQ(launcher::ensureInstallation(target, {"C:", "vant"}, {first}), "");
  EXPECT_EQ(entriesOf(target),
            (std::vector<std::string>{"CONFIG.IFO", "PAGE1.DAT", "orvlfont.ifo"}));
}

}  // namespace
}  // namespace vant
