// A first start may be killed at any moment; every later start must find a whole installation.
#include "launcher/Installation.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <string>
#include <vector>

#include "ScratchFolder.h"
#include "common/files/ConfigFile.h"
#include "common/files/SafeFile.h"
#include "common/files/TemporaryName.h"
#include "pc/video/RomFonts.h"

namespace vant::launcher {
namespace {

namespace fs = std::filesystem;

using files::testing::entriesOf;

// The pid of a process that has ended.
pid_t endedPid() {
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  ::waitpid(child, nullptr, 0);
  return child;
}

class InstallationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(folder_.path().empty());
    page_.pageTitle = "Linux";
    page_.lines[0].title = "Shell (bash)";
  }
  fs::path dir() const { return folder_.path() / "vant"; }
  std::string install(const InstallStepDone& stepDone = {}) const {
    return ensureInstallation(dir(), place_, {page_}, stepDone);
  }

  // Runs a first start in a child process; stopAt, when given, kills it there.
  void killedStart(const InstallStepDone& stopAt) const {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(install(stopAt).empty() ? 0 : 1);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
  }

  void expectWhole() const {
    EXPECT_EQ(files::readInstallConfig(dir()),
              (files::InstallConfig{"C:", ".local\\share\\vant", "", "YES"}));
    const auto page = files::readPageForMenu(dir(), 1);
    ASSERT_TRUE(page.has_value());
    EXPECT_EQ(page->pageTitle, "Linux");
    EXPECT_EQ(page->lines[0].title, "Shell (bash)");
    const auto font = pc::shippedBannerFontImage();
    EXPECT_EQ(files::readWholeFile(dir() / "orvlfont.ifo", 1 << 20),
              std::string(reinterpret_cast<const char*>(font.data()), font.size()));
    EXPECT_EQ(entriesOf(dir()),
              (std::vector<std::string>{"CONFIG.IFO", "PAGE1.DAT", "orvlfont.ifo"}));
    // Nothing of a killed start is left beside it either.
    EXPECT_EQ(entriesOf(folder_.path()), std::vector<std::string>{"vant"});
  }

  files::testing::ScratchFolder folder_;
  DosPlace place_{"C:", ".local\\share\\vant"};
  files::PageFile page_;
};

TEST_F(InstallationTest, KilledAfterAnyStepTheNextStartFindsAWholeInstallation) {
  std::vector<std::string> steps;
  {
    files::testing::ScratchFolder counting;
    ensureInstallation(counting.path() / "vant", place_, {page_},
                       [&](std::string_view step) { steps.emplace_back(step); });
  }
  ASSERT_GE(steps.size(), 4u);
  for (const std::string& stop : steps) {
    SCOPED_TRACE(stop);
    fs::remove_all(dir());
    killedStart([&](std::string_view step) {
      if (step == stop) ::raise(SIGKILL);
    });
    // Killed, the installation is absent or whole, never a folder without its files.
    if (fs::exists(dir())) {
      EXPECT_TRUE(fs::exists(dir() / "CONFIG.IFO"));
    }
    ASSERT_EQ(install(), "");
    expectWhole();
  }
}

TEST_F(InstallationTest, KilledAtRandomMomentsTheNextStartFindsAWholeInstallation) {
  // How long an uninterrupted start takes, to spread the kills over it.
  const auto begin = std::chrono::steady_clock::now();
  ASSERT_EQ(install(), "");
  const auto whole = std::chrono::duration_cast<std::chrono::microseconds>(
      std::chrono::steady_clock::now() - begin);
  std::mt19937 random(18);
  std::uniform_int_distribution<long> delay(0, std::max<long>(whole.count() * 2, 200));
  for (int round = 0; round < 50; ++round) {
    SCOPED_TRACE(round);
    fs::remove_all(dir());
    const pid_t child = ::fork();
    if (child == 0) ::_exit(install().empty() ? 0 : 1);
    ::usleep(static_cast<useconds_t>(delay(random)));
    ::kill(child, SIGKILL);
    ASSERT_EQ(::waitpid(child, nullptr, 0), child);
    ASSERT_EQ(install(), "");
    expectWhole();
  }
}

TEST_F(InstallationTest, AnExistingInstallationLosesOnlyTheTemporariesOfEndedWriters) {
  fs::create_directories(dir());
  const std::string ended = std::to_string(endedPid());
  const std::string running = std::to_string(::getpid());
  const std::vector<std::string> abandoned = {
      ".PAGE1.DAT." + ended + ".1f2e.tmp",
      ".CONFIG.IFO." + ended + ".0.tmp",
  };
  const std::vector<std::string> kept = {
      ".PAGE2.DAT." + running + ".77.tmp",  // its writer may still rename it
      ".PAGE3.DAT.x" + ended + ".1f.tmp",   // not a pid
      ".PAGE4.DAT." + ended + ".xyz.tmp",   // not our tag
      "PAGE5.DAT." + ended + ".1f.tmp",     // not hidden
      ".notes.tmp",
      "PAGE1.DAT",
  };
  for (const auto& name : abandoned) files::replaceFile(dir() / name, "part");
  for (const auto& name : kept) files::replaceFile(dir() / name, "keep");
  // A folder of the pattern is not a temporary file of ours.
  fs::create_directory(dir() / (".DATA." + ended + ".2.tmp"));
  // Beside it, a killed first start's folder goes; another program's stays.
  const fs::path killedBuild = folder_.path() / (".vant." + ended + ".3.tmp");
  const fs::path otherBuild = folder_.path() / (".other." + ended + ".3.tmp");
  for (const auto& build : {killedBuild, otherBuild}) {
    fs::create_directory(build);
    files::replaceFile(build / "CONFIG.IFO", "part");
  }

  ASSERT_EQ(install(), "");

  std::vector<std::string> expected = kept;
  expected.push_back(".DATA." + ended + ".2.tmp");
  expected.push_back("orvlfont.ifo");
  std::sort(expected.begin(), expected.end());
  // An existing folder gains only the font; its missing CONFIG.IFO stays missing.
  EXPECT_EQ(entriesOf(dir()), expected);
  EXPECT_EQ(entriesOf(folder_.path()), (std::vector<std::string>{otherBuild.filename(), "vant"}));
}

TEST(TemporaryName, ReadsBackOnlyWhatItWrites) {
  const auto owner = files::parseTemporaryName(files::temporaryName("PAGE1.DAT", 4321, 0xbeef));
  ASSERT_TRUE(owner.has_value());
  EXPECT_EQ(owner->name, "PAGE1.DAT");
  EXPECT_EQ(owner->pid, 4321);
  for (const char* name : {".tmp", "..1.2.tmp", ".A.0.1.tmp", ".A.-3.1.tmp", ".A.3.1.TMP",
                           ".A.3..tmp", ".A.3.1.tmpx", "A.3.1.tmp"}) {
    EXPECT_FALSE(files::parseTemporaryName(name).has_value()) << name;
  }
}

}  // namespace
}  // namespace vant::launcher
