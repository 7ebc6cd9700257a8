// The status screen run on a machine of the test's making: its drive table and its version
// report.
#include <gtest/gtest.h>

#include <fstream>

#include "../unit/ScratchFolder.h"
#include "../unit/TestMachine.h"
#include "HeadlessRun.h"
#include "common/machine/DosServices.h"
#include "common/machine/TimeTexts.h"
#include "shell/StatusScreen.h"

namespace vant::shell {
namespace {

class StatusScreenTest : public ::testing::Test {
 protected:
  StatusScreenTest() {
    for (const char* d : {"c", "d", "f"}) std::filesystem::create_directories(folder_.path() / d);
  }
  // Drives C, D and F (no E); the screen runs in C:\ under the script.
  void show(const std::string& script) {
    pc::dos::DriveTable drives;
    drives.assign('C', folder_.path() / "c");
    drives.assign('D', folder_.path() / "d");
    drives.assign('F', folder_.path() / "f");
    auto backend = std::make_unique<pc::HeadlessBackend>(
        pc::parseScript(script), pc::HeadlessBackend::Options{folder_.path() / "c", std::nullopt});
    machine_ = std::make_unique<pc::VirtualPc>(std::move(backend),
                                               pc::Clock::startingAt({2026, 12, 12, 13, 5, 0, 0}),
                                               pc::dos::Dos(drives, folder_.path() / "c"));
    machine_->setCommandRunner(versionCommand_);
    vant::testing::runScripted(
        [&] { StatusScreen(*machine_, pointer_, clock_, versionLine_).run(); });
  }
  std::string cells(int row, int column, int count, int fg) {
    return vant::testing::textAt(machine_->video().framebuffer(), (column - 1) * 8, (row - 1) * 16,
                                 count, fg, 0);
  }

  files::testing::ScratchFolder folder_;
  std::unique_ptr<pc::VirtualPc> machine_;
  MousePointer pointer_;
  ClockRefresher clock_;
  std::string versionLine_;
  pc::VirtualPc::CommandRunner versionCommand_;
};

TEST_F(StatusScreenTest, DrivePageListsEveryDriveOnItsLettersRow) {
  // Page 1 goes; page 2 stays when the script ends. (The wait keeps the script going past the
  // release wait after the key, which would otherwise end it.)
  show("key x\nwait 0.1\n");
  const struct {
    int row;
    char letter;
  } listed[] = {{7, 'C'}, {8, 'D'}, {10, 'F'}};
  for (const auto& [row, letter] : listed) {
    SCOPED_TRACE(letter);
    const std::string drive(1, letter);
    EXPECT_EQ(cells(row, 8, 21, 3), "    Drive " + drive + " Capacity:");
    const std::string total = INTTOSTR(DISKTOTAL(*machine_, drive));
    EXPECT_EQ(cells(row, 30, static_cast<int>(total.size()), 7), total);
    EXPECT_EQ(cells(row, 43, 11, 3), "Free Space:");
    EXPECT_NE(cells(row, 55, 1, 7), " ");
  }
  // No drive E: its row is empty, black from the label's column to the free space's end.
  EXPECT_EQ(vant::testing::countColour(machine_->video().framebuffer(), 56, 128, 559, 143, 0),
            504 * 16);
}

TEST_F(StatusScreenTest, VersionLineIsTheReportsDosLineAndStaysWhenNoReportComes) {
  versionCommand_ = [&](std::string_view line) {
    EXPECT_EQ(line, "VER > VER.DAT");
    std::ofstream(folder_.path() / "c" / "VER.DAT", std::ios::binary)
        << "\r\nSome DOS Version 9.1\r\nmore\r\n";
  };
  show("key x\nkey x\nwait 0.1\n");
  EXPECT_EQ(versionLine_, "Some DOS Version 9.1");
  EXPECT_FALSE(std::filesystem::exists(folder_.path() / "c" / "VER.DAT"));
  // A later look without a report shows the line of the last one.
  versionCommand_ = [](std::string_view) {};
  show("");
  EXPECT_EQ(cells(24, 30, 20, 7), "Some DOS Version 9.1");
  EXPECT_EQ(cells(24, 8, 21, 3), "         DOS Version:");
  EXPECT_EQ(cells(8, 30, 15, 7), "1:05:00:00  PM ");
}

}  // namespace
}  // namespace vant::shell
