/*
 * Tests HostProcess, which runs a host program on a terminal of its own. Input goes in with
 * writeInput and output is read back with readOutput; activity tells whether the program is
 * waiting on terminal input. exitStatus reports the end, with 128 plus the signal number for a
 * program a signal ended, and hangUp ends a program. The program runs alongside the test, so each
 * check polls in 10 ms steps up to a limit.
 */
#include "pc/host/HostProcess.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <fstream>
#include <thread>

#include "ScratchFolder.h"

namespace vant::pc {
namespace {

using namespace std::chrono_literals;

// Output until the text shows up or a generous limit passes.
std::string outputUntil(HostProcess& p, std::string_view text) {
  std::string out;
  std::array<char, 4096> buffer;
  // At most 500 tries of 10 ms, about 5 seconds, each adding whatever bytes readOutput returned.
  for (int i = 0; i < 500 && out.find(text) == std::string::npos; ++i) {
    out.append(buffer.data(), p.readOutput(buffer));
    std::this_thread::sleep_for(10ms);
  }
  return out;
}

TEST(HostProcess, ProgramReadsTypedInputFromItsTerminal) {
  std::string error;
  auto p = HostProcess::start({"sh", "-c", "stty size; read x; echo got $x"}, "/tmp", error);
  ASSERT_TRUE(p) << error;
  // "stty size" printing "25 80" shows the program's terminal has 25 rows and 80 columns.
  EXPECT_NE(outputUntil(*p, "25 80").find("25 80"), std::string::npos);
  // Waits until the program blocks on its terminal; at that point it is not counted as running.
  for (int i = 0; i < 500 && !p->activity().readingTerminal; ++i) std::this_thread::sleep_for(10ms);
  EXPECT_TRUE(p->activity().readingTerminal);
  EXPECT_FALSE(p->activity().running);
  // The carriage return ends the typed line as Enter does.
  p->writeInput("hi\r");
  EXPECT_NE(outputUntil(*p, "got hi").find("got hi"), std::string::npos);
  for (int i = 0; i < 500 && !p->exitStatus(); ++i) std::this_thread::sleep_for(10ms);
  EXPECT_EQ(p->exitStatus(), 0);
}

TEST(HostProcess, RunsInTheGivenFolderAndReportsAMissingProgram) {
  std::string error;
  auto p = HostProcess::start({"pwd"}, "/usr", error);
  ASSERT_TRUE(p) << error;
  EXPECT_NE(outputUntil(*p, "/usr").find("/usr"), std::string::npos);
  EXPECT_FALSE(HostProcess::start({"no-such-program-here"}, "/tmp", error));
  EXPECT_FALSE(error.empty());
}

TEST(HostProcess, CtrlCStopsAProgramEvenWhenVantIgnoresItsSignal) {
  // As when vant was started in the background by a shell.
  const auto previous = signal(SIGINT, SIG_IGN);
  std::string error;
  auto p = HostProcess::start({"sh", "-c", "echo ready; read x; exit 0"}, "/tmp", error);
  signal(SIGINT, previous);
  ASSERT_TRUE(p) << error;
  outputUntil(*p, "ready");
  p->writeInput("\x03");
  for (int i = 0; i < 500 && !p->exitStatus(); ++i) std::this_thread::sleep_for(10ms);
  EXPECT_EQ(p->exitStatus(), 128 + SIGINT);
}

TEST(HostProcess, InputToAProgramThatReadsNothingIsQueuedThenDropped) {
  std::string error;
  auto p = HostProcess::start({"sh", "-c", "echo ready; sleep 30"}, "/tmp", error);
  ASSERT_TRUE(p) << error;
  outputUntil(*p, "ready");
  // Far more than the terminal holds: every call returns at once.
  const std::string line(1000, 'k');
  int taken = 0;
  // The count shows that writeInput takes more than 60 and fewer than 200 lines and never blocks
  // once the input is full; flushInput then drops what is queued.
  for (int i = 0; i < 200; ++i) taken += p->writeInput(line);
  EXPECT_GT(taken, 60);
  EXPECT_LT(taken, 200);
  EXPECT_TRUE(p->flushInput());
}

TEST(HostProcess, HangUpEndsAProgramThatIgnoresIt) {
  std::string error;
  auto p = HostProcess::start({"sh", "-c", "trap '' HUP; echo ready; sleep 30"}, "/tmp", error);
  ASSERT_TRUE(p) << error;
  outputUntil(*p, "ready");
  // Given a 100 ms wait, a program that ignores the hang-up is killed, so its status is 128 +
  // SIGKILL.
  p->hangUp(100ms);
  ASSERT_TRUE(p->exitStatus());
  EXPECT_EQ(*p->exitStatus(), 128 + SIGKILL);
}

// Run in a process of its own that adopts the orphans, so that it can wait for the program.
int programSurvivingKilledVant(const std::string& pidFile) {
  // Orphaned descendants are handed to this process, so it can wait on the program after its
  // parent dies.
  prctl(PR_SET_CHILD_SUBREAPER, 1);
  const pid_t vant = fork();
  if (vant == 0) {
    std::string error;
    auto p = HostProcess::start({"sh", "-c",
                                 "trap '' HUP; echo $$ > " + pidFile + ".part; mv " + pidFile +
                                     ".part " + pidFile + "; exec sleep 60"},
                                "/tmp", error);
    if (!p) _exit(1);
    // The child stands in for vant and waits here until it is killed.
    pause();
    _exit(0);
  }
  std::ifstream in;
  pid_t program = 0;
  // Polls up to about 5 seconds for the program's pid to appear.
  for (int i = 0; i < 500 && program == 0; ++i) {
    std::this_thread::sleep_for(10ms);
    in = std::ifstream(pidFile);
    in >> program;
  }
  kill(vant, SIGKILL);
  waitpid(vant, nullptr, 0);
  if (program == 0) return 2;
  // Generous: a program that outlives vant sleeps a minute.
  for (int i = 0; i < 1000; ++i) {
    int status = 0;
    // Returns 0 if a signal ended the program and 3 if it exited normally.
    if (waitpid(program, &status, WNOHANG) == program) return WIFSIGNALED(status) ? 0 : 3;
    std::this_thread::sleep_for(10ms);
  }
  // After about 10 seconds the program is still there; it is killed so that it does not linger,
  // and 1 is returned.
  kill(program, SIGKILL);
  return 1;
}

TEST(HostProcess, AProgramThatIgnoresHangUpsGoesWhenVantIsKilled) {
  files::testing::ScratchFolder folder;
  // The check runs in a forked child, so the subreaper setting and the adopted processes stay out
  // of the test runner; the child's exit code carries the result.
  const pid_t reaper = fork();
  if (reaper == 0) _exit(programSurvivingKilledVant((folder.path() / "pid").string()));
  int status = 0;
  ASSERT_EQ(waitpid(reaper, &status, 0), reaper);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "1: the program outlived vant; 2: it never started";
}

}  // namespace
}  // namespace vant::pc
