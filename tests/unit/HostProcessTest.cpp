#include "pc/host/HostProcess.h"

#include <gtest/gtest.h>
#include <signal.h>

#include <array>
#include <thread>

namespace vant::pc {
namespace {

using namespace std::chrono_literals;

// Output until the text shows up or a generous limit passes.
std::string outputUntil(HostProcess& p, std::string_view text) {
  std::string out;
  std::array<char, 4096> buffer;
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
  EXPECT_NE(outputUntil(*p, "25 80").find("25 80"), std::string::npos);
  for (int i = 0; i < 500 && !p->activity().readingTerminal; ++i) std::this_thread::sleep_for(10ms);
  EXPECT_TRUE(p->activity().readingTerminal);
  EXPECT_FALSE(p->activity().running);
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
  p->hangUp(100ms);
  ASSERT_TRUE(p->exitStatus());
  EXPECT_EQ(*p->exitStatus(), 128 + SIGKILL);
}

}  // namespace
}  // namespace vant::pc
