// Runs the vant program itself, as users and other tests call it.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "../unit/ScratchFolder.h"

namespace vant {
namespace {

// status is -1 when the process did not exit normally, for example when timeout killed it. errors
// and output hold its stderr and stdout.
struct Result {
  int status = -1;
  std::string errors;
  std::string output;
};

// A missing or unreadable file gives an empty string.
std::string fileText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class VantCommandTest : public ::testing::Test {
 protected:
  // environment: NAME=VALUE words (or -u NAME) for env.
  Result vant(const std::string& arguments, const std::string& environment = "") {
    const auto errFile = folder_.path() / "stderr.txt";
    const auto outFile = folder_.path() / "stdout.txt";
    // A run that hangs fails (killed) instead of holding the suite up.
    const std::string command = "env " + environment + " timeout -s KILL 120 " +
                                std::string(VANT_BINARY) + " " + arguments + " 2>" +
                                errFile.string() + " >" + outFile.string() + " </dev/null";
    const int raw = std::system(command.c_str());
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, fileText(errFile), fileText(outFile)};
  }
  std::string script(const std::string& text) {
    // The counter gives each script its own numbered file, so several scripts built for one test's
    // cases never overwrite each other.
    const auto file = folder_.path() / ("script" + std::to_string(++scripts_) + ".txt");
    std::ofstream(file) << text;
    return file.string();
  }
  std::string install() const { return (folder_.path() / "inst").string(); }
  std::string read(const std::string& name) const {
    std::ifstream in(folder_.path() / "inst" / name, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  // Creates the installation directory and writes PASSWORD.DAT, the file ORVLPAS is run against
  // here. Several tests check what ORVLPAS writes back into it.
  void request(const std::string& contents) {
    std::filesystem::create_directories(install());
    std::ofstream(folder_.path() / "inst" / "PASSWORD.DAT", std::ios::binary) << contents;
  }

  files::testing::ScratchFolder folder_;
  int scripts_ = 0;
};

TEST_F(VantCommandTest, GateRunsFromTheCommandLineAndAnswersInItsFile) {
  request("0,\"\"\r\n");
  const auto snap = (folder_.path() / "gate.txt").string();
  // The script snaps the screen as text before pressing Enter. With the request "0,\"\"", the gate
  // then writes "YES".
  const Result r = vant("--headless --clock '2026-12-12 10:00:00' --install " + install() +
                        " --script " + script("snap " + snap + "\nkey Enter\n") + " ORVLPAS");
  EXPECT_EQ(r.status, 0) << r.errors;
  EXPECT_EQ(read("PASSWORD.DAT"), "\"YES\"\r\n");
  EXPECT_TRUE(std::filesystem::exists(folder_.path() / "inst" / "orvlfont.ifo"));
  std::ifstream in(snap);
  std::string line;
  // After ten getline calls, line holds screen row 10. Its substring from index 27 is columns 28
  // to 49.
  for (int row = 1; row <= 10; ++row) std::getline(in, line);
  EXPECT_EQ(line.substr(27, 22), "Password Please:......");
}

TEST_F(VantCommandTest, ExitStatusesTellHowTheRunEnded) {
  request("0,\"x\"\r\n");
  const std::string common = "--headless --install " + install() + " ";
  struct Case {
    std::string arguments;
    int status;
    std::string message;
  };
  // 0 is a normal end, 1 a failed script expectation, 2 a bad option, clock, script file or script
  // key, and 3 the time limit. message must appear in stderr, and the empty message always
  // matches.
  const Case cases[] = {
      {common + "--script " + script("key a\n") + " ORVLPAS", 0, ""},
      {common + "--script " + script("expect-file NOPE.DAT\n") + " ORVLPAS", 1, "line 1"},
      {common + "--script " + script("key a\nkey Hyper\n") + " ORVLPAS", 2, "line 2"},
      {common + "--frobnicate", 2, "--frobnicate"},
      {common + "-q ORVLPAS", 2, "unknown option -q"},
      {common + "--clock yesterday", 2, "--clock"},
      {common + "--script /nonexistent/script", 2, "/nonexistent/script"},
      {common + "--timeout 0.3 --script " + script("wait 30\n") + " ORVLPAS", 3, "time limit"},
      // Random bytes ask the terminal questions whose answers the program never reads.
      {common + "--timeout 2 'head -c 100000000 /dev/urandom'", 3, "time limit"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments);
    const Result r = vant(c.arguments);
    EXPECT_EQ(r.status, c.status) << r.errors;
    EXPECT_NE(r.errors.find(c.message), std::string::npos) << r.errors;
  }
}

TEST_F(VantCommandTest, HelpAndVersionAnswerOnStandardOutputAndTouchNothing) {
  const auto config = folder_.path() / "config";
  const std::string environment = "XDG_CONFIG_HOME=" + config.string();
  // Help can come with other options and a program; it still answers alone on stdout.
  for (const std::string help : {"--help", "-h", "--headless -h ORVLPAS"}) {
    SCOPED_TRACE(help);
    const Result r = vant(help + " --install " + install(), environment);
    EXPECT_EQ(r.status, 0) << r.errors;
    EXPECT_EQ(r.errors, "");
    for (const std::string& named : std::vector<std::string>{
             "--headless", "--script", "--install", "--drive", "--clock", "--timeout", "--version",
             "F12", "Alt+Enter", (config / "vant" / "vant.conf").string()}) {
      EXPECT_NE(r.output.find(named), std::string::npos) << named << " missing from\n" << r.output;
    }
    // Neither help nor version may create the installation directory.
    EXPECT_FALSE(std::filesystem::exists(install()));
  }
  const Result version = vant("--version --install " + install());
  EXPECT_EQ(version.status, 0) << version.errors;
  // VANT_VERSION is a string literal joined to the others at compile time.
  EXPECT_EQ(version.output, "vant " VANT_VERSION "\n");
  EXPECT_FALSE(std::filesystem::exists(install()));

  const Result unknown = vant("--frobnicate");
  EXPECT_EQ(unknown.status, 2);
  EXPECT_EQ(unknown.output, "");
  EXPECT_NE(unknown.errors.find("usage: vant"), std::string::npos) << unknown.errors;
}

TEST_F(VantCommandTest, UnknownSettingsAndMissingDriveFoldersAreReportedAndTheRunGoesOn) {
  const auto config = folder_.path() / "config";
  std::filesystem::create_directories(config / "vant");
  std::ofstream(config / "vant" / "vant.conf") << "lpt1 = none\nwindow.scael = 2\n";
  // Drive E points to a folder that does not exist. The command writes RAN into the installation
  // directory, which proves the run went on.
  const Result r = vant("--headless --drive E=" + (folder_.path() / "gone").string() +
                            " --install " + install() + " 'echo ran > RAN'",
                        "XDG_CONFIG_HOME=" + config.string());
  EXPECT_EQ(r.status, 0) << r.errors;
  EXPECT_FALSE(read("RAN").empty());
  EXPECT_NE(r.errors.find((config / "vant" / "vant.conf").string() + ", line 2"), std::string::npos)
      << r.errors;
  EXPECT_NE(r.errors.find("window.scael"), std::string::npos) << r.errors;
  EXPECT_NE(r.errors.find((folder_.path() / "gone").string() + ": no such folder"),
            std::string::npos)
      << r.errors;
}

TEST_F(VantCommandTest, AHeadlessCommandRunsToItsEndUnlessItWaitsForAKey) {
  std::filesystem::create_directories(install());
  struct Case {
    std::string command;
    std::string file;  // written by the command in the installation directory
    std::string message;
  };
  const Case cases[] = {
      // Writing into a full terminal, sleeping, working with the terminal left alone: none of
      // these waits for a key.
      {"sh -c 'seq 1 300000; echo seq > F1'", "F1", ""},
      {"sh -c 'sleep 1; echo hi > F2'", "F2", ""},
      {"sh -c 'seq 1 200000 >/dev/null; echo done > F3'", "F3", ""},
      // A program that reads its terminal ends the run, which says why.
      {"sh -c 'echo before > F4; read x; echo after > F4'", "", "sh waits for input"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    // The double quotes keep the whole shell command as a single argument to vant.
    const Result r =
        vant("--headless --timeout 30 --install " + install() + " \"" + c.command + "\"");
    EXPECT_EQ(r.status, 0) << r.errors;
    if (!c.file.empty()) EXPECT_FALSE(read(c.file).empty()) << c.file;
    if (c.message.empty())
      EXPECT_EQ(r.errors, "");
    else
      EXPECT_NE(r.errors.find(c.message), std::string::npos) << r.errors;
  }
  // F4 holds only "before": the run ended at read, so the second echo never ran, yet the status
  // was still 0.
  EXPECT_EQ(read("F4"), "before\n");
}

TEST_F(VantCommandTest, ACommandLineEndsWithItsCommandsExitStatus) {
  std::filesystem::create_directories(install());
  std::ofstream(folder_.path() / "inst" / "FAILS.BAT")
      << "@ECHO OFF\r\nsh -c 'exit 4'\r\nECHO done\r\n";
  struct Case {
    std::string command;
    int status;
  };
  // Death by signal gives 128 plus the signal number, an unknown command gives 127, and a batch
  // file ends with its last program's status.
  const Case cases[] = {
      {"true", 0},
      {"false", 1},
      {"\"sh -c 'exit 7'\"", 7},
      {"\"sh -c 'kill -TERM \\$\\$'\"", 128 + 15},  // \$ keeps the test's own shell off it
      {"no-such-command-anywhere", 127},
      {"\"ECHO hello\"", 0},
      {"FAILS", 4},  // the last program of the batch file; ECHO leaves it
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    const Result r = vant("--headless --install " + install() + " " + c.command);
    EXPECT_EQ(r.status, c.status) << r.errors;
  }
}

TEST_F(VantCommandTest, WithoutADisplayTheWindowSaysSoInOneLineAndCreatesNothing) {
  // Unsetting both display variables leaves the windowed run no display.
  const std::string noDisplay = "-u DISPLAY -u WAYLAND_DISPLAY";
  for (const std::string& options :
       std::vector<std::string>{"", "--timeout 30 ", "--script " + script("key a\n") + " "}) {
    SCOPED_TRACE(options);
    const Result r = vant(options + "--install " + install() + " ORVLPAS", noDisplay);
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.errors.find("--headless"), std::string::npos) << r.errors;
    // The only newline is the message's last character, so the whole report is one line.
    EXPECT_EQ(r.errors.find('\n'), r.errors.size() - 1) << r.errors;
    // The failed start creates no installation directory.
    EXPECT_FALSE(std::filesystem::exists(install()));
  }
}

}  // namespace
}  // namespace vant
