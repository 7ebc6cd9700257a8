#include "pc/host/HostSession.h"

#include <gtest/gtest.h>

#include "../unit/ScratchFolder.h"
#include "HeadlessRun.h"
#include "pc/video/ScreenImage.h"

namespace vant {
namespace {

using testing::runScripted;
using testing::scriptedMachine;

std::string screenText(const pc::VirtualPc& pc) {
  std::string all;
  for (const std::string& line : pc::readScreenText(pc.video())) all += line + "\n";
  return all;
}

TEST(HostSession, ScriptedKeysReachAProgramWaitingOnItsTerminal) {
  files::testing::ScratchFolder folder;
  auto pc = scriptedMachine("type hi\nkey Enter\n", folder.path());
  pc->video().setTextMode();
  int status = -2;
  runScripted([&] {
    status = pc::runHostProgram(*pc, {"sh", "-c", "read x; echo got $x; exit 3"});
  });
  EXPECT_EQ(status, 3);
  EXPECT_NE(screenText(*pc).find("got hi"), std::string::npos) << screenText(*pc);
}

TEST(HostSession, ProgramRunsInTheCurrentDirectoryAndItsColoursShow) {
  files::testing::ScratchFolder folder;
  auto pc = scriptedMachine("", folder.path());
  pc->video().setTextMode();
  runScripted([&] {
    pc::runHostProgram(*pc, {"sh", "-c", "pwd; printf '\\033[1;33;44mY\\033[0m\\n'"});
  });
  const std::string text = screenText(*pc);
  EXPECT_NE(text.find(folder.path().string()), std::string::npos) << text;
  const pc::TextCell y = pc->video().textScreen().cell(2, 1);
  EXPECT_EQ(y.code, 'Y');
  EXPECT_EQ(y.fg, 14);
  EXPECT_EQ(y.bg, 1);
}

TEST(HostSession, APasteReachesTheProgramBracketedWhenItAskedForThat) {
  files::testing::ScratchFolder folder;
  auto pc = scriptedMachine(
      "paste \xC5\x81\xC3\xB3"
      "d\xC5\xBA!\nkey Enter\n",
      folder.path());
  pc->video().setTextMode();
  runScripted([&] {
    pc::runHostProgram(*pc, {"sh", "-c",
                             "printf '\\033[?2004h'; stty -echo; IFS= read -r x; "
                             "printf '%s' \"$x\" | od -An -tx1 -w32"});
  });
  // Esc [ 200 ~, the text in UTF-8, Esc [ 201 ~.
  EXPECT_NE(screenText(*pc).find("1b 5b 32 30 30 7e c5 81 c3 b3 64 c5 ba 21 1b 5b 32 30 31 7e"),
            std::string::npos)
      << screenText(*pc);
}

TEST(HostSession, AProgramThatCannotStartIsReported) {
  files::testing::ScratchFolder folder;
  auto pc = scriptedMachine("", folder.path());
  pc->video().setTextMode();
  EXPECT_EQ(pc::runHostProgram(*pc, {"no-such-program-anywhere"}), -1);
  EXPECT_NE(screenText(*pc).find("no-such-program-anywhere"), std::string::npos);
}

TEST(HostSession, TheEndOfTheScriptHangsUpAWaitingProgram) {
  files::testing::ScratchFolder folder;
  auto pc = scriptedMachine("", folder.path());
  const int stopped = runScripted([&] { pc::runHostProgram(*pc, {"sh", "-c", "read x"}); });
  EXPECT_EQ(stopped, 0);
}

}  // namespace
}  // namespace vant
