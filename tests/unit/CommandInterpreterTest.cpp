/*
 * Tests CommandInterpreter on a VirtualPc. Registered programs are found by name without regard to
 * case and get the rest of the line as their tail, and an unknown name prints an error on the text
 * screen. Backend::programStarted is told each program that comes to the front, and the prompt as
 * "". TitleRecorder stands in for the window backend and only records those names.
 */
#include "pc/command/CommandInterpreter.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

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
  // Leading blanks are skipped and the name matches despite its case. The tail keeps the blank
  // that follows the name.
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

// Keeps the names a window would show in its title, in order.
class TitleRecorder final : public Backend {
 public:
  // Holds a reference, so the vector must outlive the backend. In the test the vector is declared
  // before the VirtualPc that owns this backend, so it is destroyed after it.
  explicit TitleRecorder(std::vector<std::string>& titles) : titles_(titles) {}
  bool hasMouse() const override { return false; }
  void pump(VirtualPc&, PollKind) override {}
  void idle(VirtualPc&, std::chrono::nanoseconds) override {}
  void present(const VirtualPc&) override {}
  void beep() override {}
  void programStarted(std::string_view name) override { titles_.emplace_back(name); }

 private:
  std::vector<std::string>& titles_;
};

TEST(CommandInterpreter, TheWindowNamesTheProgramInFront) {
  files::testing::ScratchFolder folder;
  std::ofstream(folder.path() / "BOTH.BAT", std::ios::binary) << "@ECHO OFF\r\nTREE\r\ntrue\r\n";
  struct Case {
    std::string line;
    std::vector<std::string> titles;  // "" for the prompt
  };
  // MENU hands the front to the program it runs and takes it back when that returns. A batch file
  // gets no title of its own, and the prompt shows between its lines. An unknown name starts
  // nothing, not even the prompt.
  const Case cases[] = {
      {"MENU", {"MENU", "TREE", "MENU", ""}},
      {"MENU true", {"MENU", "true", "MENU", ""}},
      {"true", {"true", ""}},
      {"BOTH", {"TREE", "", "true", ""}},
      {"VANT", {"VANT", "MENU", "TREE", "MENU", "VANT", ""}},
      {"no-such-program-anywhere", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    std::vector<std::string> titles;
    VirtualPc pc(std::make_unique<TitleRecorder>(titles),
                 Clock::startingAt({1991, 6, 15, 13, 5, 9, 0}), folder.path());
    CommandInterpreter interpreter(pc);
    // The menu runs the tree scanner, or the host program its tail names, and waits.
    interpreter.registerProgram("MENU", [](VirtualPc& pc, std::string_view tail) {
      pc.runCommand(tail.empty() ? "TREE" : tail);
      return 0;
    });
    interpreter.registerProgram("TREE", [](VirtualPc&, std::string_view) { return 0; });
    // VANT runs MENU through this same interpreter, so the titles nest three deep and unwind in
    // reverse order.
    interpreter.registerProgram("VANT", [&](VirtualPc&, std::string_view) {
      interpreter.runLine("MENU");
      return 0;
    });
    interpreter.runLine(c.line);
    EXPECT_EQ(titles, c.titles);
  }
}

}  // namespace
}  // namespace vant::pc
