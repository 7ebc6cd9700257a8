// --timeout and --script with a window, on an X server of the test's own.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <sstream>

#include "../unit/ScratchFolder.h"
#include "XvfbSession.h"

namespace vant {
namespace {

using namespace std::chrono_literals;

// Reads the whole file as bytes; a file that cannot be opened yields an empty string.
std::string fileText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class WindowOptionsTest : public ::testing::Test {
 protected:
  // x_ is a member, so its session already exists when SetUp runs; only its readiness is checked
  // here.
  void SetUp() override {
    if (!testing::onPath("Xvfb")) GTEST_SKIP() << "Xvfb is not installed";
    ASSERT_TRUE(x_.ready()) << "Xvfb did not start";
    std::filesystem::create_directories(install());
  }
  std::filesystem::path install() const { return folder_.path() / "inst"; }
  // The gate then waits for a password.
  void request() const {
    // Overwrites whatever an earlier run left there, such as the YES answer, so the file holds a
    // request again.
    std::ofstream(install() / "PASSWORD.DAT", std::ios::binary) << "0,\"\"\r\n";
  }
  // The exit status; standard error in errors_.
  int vant(const std::string& arguments) {
    const auto errFile = folder_.path() / "stderr.txt";
    // The shell redirects standard error to a file and standard input from /dev/null, and exec
    // makes the child's pid vant's own. The history goes into the state folder under the scratch
    // folder.
    testing::ChildProcess run(
        {"sh", "-c",
         "exec " + std::string(VANT_BINARY) + " --install " + install().string() + " " + arguments +
             " 2>" + errFile.string() + " </dev/null"},
        {x_.env(), "HOME=" + folder_.path().string(),
         "XDG_STATE_HOME=" + (folder_.path() / "state").string()});
    // A run that outlives the 60 s wait counts as failed here.
    const int status = run.waitForExit(60s);
    errors_ = fileText(errFile);
    return status;
  }

  files::testing::ScratchFolder folder_;
  testing::XvfbSession x_;
  std::string errors_;
};

TEST_F(WindowOptionsTest, TimeoutEndsAWindowAsItEndsAHeadlessRun) {
  request();
  // A run ended by --timeout exits with status 3.
  EXPECT_EQ(vant("--timeout 1 ORVLPAS"), 3);
  EXPECT_NE(errors_.find("vant: the time limit ran out"), std::string::npos) << errors_;
}

TEST_F(WindowOptionsTest, AScriptDrivesTheWindowAndEndsTheRunAsHeadless) {
  request();
  const auto snap = folder_.path() / "gate.txt";
  const auto script = folder_.path() / "gate.script";
  std::ofstream(script) << "snap " << snap.string() << "\nkey Enter\n";
  // The script saves the gate's screen and then presses Enter, which this request accepts, so the
  // file afterwards holds YES.
  EXPECT_EQ(vant("--script " + script.string() + " ORVLPAS"), 0) << errors_;
  EXPECT_EQ(fileText(install() / "PASSWORD.DAT"), "\"YES\"\r\n");
  EXPECT_NE(fileText(snap).find("Password Please:"), std::string::npos);

  request();
  std::ofstream(script) << "expect-file NOPE.DAT\n";
  // A failed expect-file ends the run with status 1 and names the script line in the error.
  EXPECT_EQ(vant("--script " + script.string() + " ORVLPAS"), 1);
  EXPECT_NE(errors_.find("script line 1"), std::string::npos) << errors_;
}

TEST_F(WindowOptionsTest, AScriptHoldsCtrlInAWindowWhateverTheKeyboardHolds) {
  // Esc leaves the menu for the prompt; Ctrl+Esc stays in it.
  struct Case {
    std::string keys;
    bool atPrompt;
  };
  // The only difference between the cases is whether Ctrl is held around Esc.
  const Case cases[] = {{"key Esc\n", true}, {"ctrl down\nkey Esc\nctrl up\n", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    // Removing the install folder makes each case a first start that sets up the menu again.
    std::filesystem::remove_all(install());  // a first start installs the menu's files
    const auto snap = folder_.path() / "after.txt";
    const auto script = folder_.path() / "menu.script";
    std::ofstream(script) << c.keys << "snap " << snap.string() << "\n";
    // Without a program argument the menu starts; --clock fixes the date so each run sees the same
    // screen.
    EXPECT_EQ(vant("--clock '2026-12-12 10:00:00' --script " + script.string()), 0) << errors_;
    EXPECT_EQ(fileText(snap).find("To re-start") != std::string::npos, c.atPrompt)
        << fileText(snap);
  }
}

TEST_F(WindowOptionsTest, ThePromptOfAWindowKeepsItsLinesInTheStateFolder) {
  const auto state = folder_.path() / "state" / "vant";
  const auto script = folder_.path() / "prompt.script";
  // Esc leaves the menu for the prompt.
  std::ofstream(script) << "key Esc\ntype echo kept\nkey Enter\ntype exit\nkey Enter\n";
  const std::string run = "--clock '2026-12-12 10:00:00' --script " + script.string();
  EXPECT_EQ(vant(run), 0) << errors_;
  // Both typed lines are stored, exit included, in the order they were entered.
  EXPECT_EQ(fileText(state / "history"), "echo kept\nexit\n");
  struct stat st {};
  ASSERT_EQ(::stat(state.c_str(), &st), 0);
  // The folder is 0700 and the file 0600, so only the owner can read the history.
  EXPECT_EQ(st.st_mode & 0777, 0700u) << "command lines are the user's alone";
  ASSERT_EQ(::stat((state / "history").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);

  // Automation leaves no trace there.
  std::filesystem::remove_all(folder_.path() / "state");
  // Same script and clock but headless: the state folder was removed first, so any history file
  // would be new.
  EXPECT_EQ(vant("--headless " + run), 0) << errors_;
  EXPECT_FALSE(std::filesystem::exists(state / "history"));
}

}  // namespace
}  // namespace vant
