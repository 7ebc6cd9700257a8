#include "pc/command/CommandInterpreter.h"

#include <gtest/gtest.h>

#include "../scenario/HeadlessRun.h"
#include "ScratchFolder.h"
#include "pc/video/ScreenImage.h"

namespace vant::pc {
namespace {

TEST(CommandInterpreter, ProgramsAreFoundWithoutRegardToCaseAndGetTheirTail) {
  files::testing::ScratchFolder folder;
  auto pc = testing::scriptedMachine("", folder.path());
  CommandInterpreter interpreter(*pc);
  std::string tail = "<not run>";
  interpreter.registerProgram("ORVLSETP", [&](VirtualPc&, std::string_view t) {
    tail = t;
    return 0;
  });
  interpreter.runLine("  orvlsetp 2.0");
  EXPECT_EQ(tail, " 2.0");
  interpreter.runLine("OrvlSetp");
  EXPECT_EQ(tail, "");
}

TEST(CommandInterpreter, UnknownCommandSaysSoOnTheTextScreen) {
  files::testing::ScratchFolder folder;
  auto pc = testing::scriptedMachine("", folder.path());
  CommandInterpreter interpreter(*pc);
  interpreter.runLine("NOSUCHPROG /x");
  EXPECT_EQ(pc->video().mode(), VideoMode::Text);
  EXPECT_EQ(readScreenText(pc->video())[0], "Bad command or file name");
}

}  // namespace
}  // namespace vant::pc
