// The desktop's applications on the menu's pages, at the first start and by --import-desktop,
// and --check over an installation's data files, run through the vant program itself.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "../unit/ScratchFolder.h"
#include "common/files/PageFile.h"

namespace vant {
namespace {

namespace fs = std::filesystem;

const fs::path kFixture = fs::path(VANT_SOURCE_DIR) / "tests" / "fixtures" / "desktop";

struct Result {
  int status = -1;
  std::string output;
  std::string errors;
};

std::string fileText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class DesktopImportScenario : public ::testing::Test {
 protected:
  DesktopImportScenario() {
    fs::create_directories(home());
    fs::create_directories(folder_.path() / "no-desktop");
  }

  fs::path home() const { return folder_.path() / "home"; }
  fs::path install() const { return folder_.path() / "inst"; }

  // vant with the fixture as the desktop's data folders (or none at all), a home of its own
  // and no desktop named.
  Result vant(const std::string& arguments, bool fixtureDesktop = true) {
    // The "no-desktop" folder holds no applications, so that run imports nothing.
    return vantWithDesktop(arguments, fixtureDesktop ? kFixture : folder_.path() / "no-desktop");
  }
  // data holds home/applications and system/applications.
  Result vantWithDesktop(const std::string& arguments, const fs::path& data) {
    const auto out = folder_.path() / "stdout.txt";
    const auto err = folder_.path() / "stderr.txt";
    // XDG_CURRENT_DESKTOP is unset and HOME and the XDG folders are all replaced, so only the
    // given data folders can supply applications. timeout kills a hung run after 120 s.
    const std::string command =
        "env -u XDG_CURRENT_DESKTOP HOME='" + home().string() + "' XDG_CONFIG_HOME='" +
        (folder_.path() / "config").string() + "' XDG_DATA_HOME='" + (data / "home").string() +
        "' XDG_DATA_DIRS='" + (data / "system").string() + "' timeout -s KILL 120 " + VANT_BINARY +
        " --install '" + install().string() + "' " + arguments + " >'" + out.string() + "' 2>'" +
        err.string() + "' </dev/null";
    const int raw = std::system(command.c_str());
    // A run killed by timeout's KILL gives status -1.
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, fileText(out), fileText(err)};
  }
  std::string script(const std::string& text) {
    const auto file = folder_.path() / "script.txt";
    std::ofstream(file) << text;
    return file.string();
  }
  std::optional<std::string> title(int page) const {
    // Pages are 1-based, so page 1 is element 0.
    return files::readPageTitles(install())[static_cast<std::size_t>(page - 1)];
  }

  files::testing::ScratchFolder folder_;
};

TEST_F(DesktopImportScenario, TheFirstStartPutsTheDesktopsApplicationsAfterTheLinuxPage) {
  // The Other page (7) holds the entry whose command quotes a redirection; line 1 runs it.
  const Result r = vant("--headless --timeout 60 --clock '2026-12-12 10:00:00' --script " +
                        script("type 7\nkey Enter\ntype 1\nkey Enter\nwait 1\n"));
  ASSERT_EQ(r.status, 0) << r.errors;
  const std::vector<std::optional<std::string>> expected{
      "Linux", "Internet", "Office", "Games", "System", "Utilities", "Other", std::nullopt};
  for (int page = 1; page <= 8; ++page) EXPECT_EQ(title(page), expected[page - 1]) << page;
  const auto web = files::readPageForMenu(install(), 2);
  ASSERT_TRUE(web);
  EXPECT_EQ(web->lines[0].title, "Fixture 'Web' Browser");
  // The trailing & starts the application detached.
  EXPECT_EQ(web->lines[0].runFile, "env FIXTURE=web &");
  EXPECT_EQ(fileText(home() / "IMPORTED.TXT"), "it works\n");
}

TEST_F(DesktopImportScenario, ImportDesktopFillsUntitledPagesAndReplacesOnlyTheNamedOne) {
  // Without desktop data, only the Linux page gets a title.
  ASSERT_EQ(vant("--headless true", false).status, 0);  // an installation of the Linux page alone
  EXPECT_FALSE(title(2));
  files::PageFile mine;
  mine.pageTitle = "Mine";
  ASSERT_TRUE(files::writePageFile(install(), 3, mine));

  // Page 3 already has the title Mine, so the import skips it and places its categories on pages 2
  // and 4 to 8.
  Result r = vant("--import-desktop");
  EXPECT_EQ(r.status, 0) << r.errors;
  EXPECT_EQ(r.output,
            "Page 2: Internet, 1 application\nPage 4: Office, 1 application\n"
            "Page 5: Games, 1 application\nPage 6: System, 1 application\n"
            "Page 7: Utilities, 1 application\nPage 8: Other, 1 application\n");
  EXPECT_EQ(title(1), "Linux");
  EXPECT_EQ(title(3), "Mine");

  // A page named with --page is replaced even though it has a title.
  r = vant("--import-desktop --category game --page 3");
  EXPECT_EQ(r.status, 0) << r.errors;
  EXPECT_EQ(r.output, "Page 3: Games, 1 application\n");
  EXPECT_EQ(title(3), "Games");
  EXPECT_EQ(files::readPageForMenu(install(), 3)->lines[0].runFile, "sleep 0 &");

  r = vant("--import-desktop --category Gaming");
  // Status 2 marks a wrong command line: an unknown category, --page without --import-desktop, or
  // a page number out of range.
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.errors.find("no such category: Gaming"), std::string::npos) << r.errors;
  r = vant("--page 3");
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.errors.find("--import-desktop"), std::string::npos) << r.errors;
  r = vant("--import-desktop --page 41");
  EXPECT_EQ(r.status, 2);

  // With every page titled, nothing is overwritten and the run says so.
  for (int page = 1; page <= files::kPageCount; ++page) {
    if (!title(page)) {
      // Every page then has a title, so no page is left for the import.
      ASSERT_TRUE(files::writePageFile(install(), page, mine));
    }
  }
  const auto before = fileText(install() / "PAGE2.DAT");
  r = vant("--import-desktop --category Internet");
  // Status 1 means no page could be used; PAGE2.DAT is compared to show that nothing was written.
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.errors.find("no untitled page is left for Internet"), std::string::npos);
  EXPECT_EQ(fileText(install() / "PAGE2.DAT"), before);
}

TEST_F(DesktopImportScenario, AProgramNamedByItsFullPathRunsFromItsDrive) {
  // A program that no PATH folder holds, in the home folder (drive C:).
  const fs::path tool = home() / "tools" / "fixture-tool";
  fs::create_directories(tool.parent_path());
  std::ofstream(tool) << "#!/bin/sh\necho \"ran $1\" > \"$HOME/TOOL.TXT\"\n";
  fs::permissions(tool, fs::perms::owner_all);
  const fs::path data = folder_.path() / "desktop";
  fs::create_directories(data / "home" / "applications");
  std::ofstream(data / "home" / "applications" / "tool.desktop")
      << "[Desktop Entry]\nType=Application\nName=Tool\nTerminal=true\nCategories=Development;\n"
      << "Exec=" << tool.string() << " today %f\n"
      << "[Desktop Entry]\n";
  ASSERT_EQ(vant("--headless true", false).status, 0);
  const Result r = vantWithDesktop("--import-desktop", data);
  EXPECT_EQ(r.status, 0) << r.errors;
  EXPECT_EQ(r.output, "Page 2: Development, 1 application\n");
  const auto page = files::readPageForMenu(install(), 2);
  ASSERT_TRUE(page);
  // The home folder is drive C:, so the tool's path under it becomes C:\tools\fixture-tool.
  EXPECT_EQ(page->lines[0].runFile, "C:\\tools\\fixture-tool today");
  // Running the stored line from the command line checks that the drive-relative path reaches the
  // same program.
  EXPECT_EQ(vant("--headless '" + page->lines[0].runFile + "'").status, 0);
  EXPECT_EQ(fileText(home() / "TOOL.TXT"), "ran today\n");
}

TEST_F(DesktopImportScenario, CheckTellsEachFaultAsFileLineAndExitsOneWhenThereIsOne) {
  Result r = vant("--check");
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.errors.find("no installation at " + install().string()), std::string::npos);
  // --check reports a missing installation without creating one.
  EXPECT_FALSE(fs::exists(install()));

  // The first run creates the installation that the clean --check below reads.
  ASSERT_EQ(vant("--headless --timeout 60 true").status, 0);  // a fresh start, tree scan included
  r = vant("--check");
  EXPECT_EQ(r.status, 0) << r.output << r.errors;
  EXPECT_EQ(r.output, "");

  // The appended line is PAGE2.DAT's 22nd, its 21st application line. CONFIG.IFO is rewritten with
  // three items where four belong.
  std::ofstream(install() / "PAGE2.DAT", std::ios::app | std::ios::binary)
      << "\"Extra\",\"C:\",\"\",\"x\",\"N\",0,\"nocode\",\"\",\"\"\r\n";
  std::ofstream(install() / "CONFIG.IFO", std::ios::binary) << "\"C:\",\"inst\",\"\"\r\n";
  r = vant("--check");
  EXPECT_EQ(r.status, 1);
  // Faults go to stdout, one per line as path:line: message.
  EXPECT_EQ(r.output, install().string() +
                          "/CONFIG.IFO:1: 3 items where 4 belong: the rest are taken from the "
                          "lines after it\n" +
                          install().string() +
                          "/PAGE2.DAT:22: a 21st application line (20 fit): it and the lines "
                          "after it are never read\n");
}

}  // namespace
}  // namespace vant
