/*
 * Checks LineHistory, which keeps entered command lines for recall. add skips empty lines and a
 * line equal to the newest one. previous steps back from the newest line and next steps forward,
 * each giving nullopt past its end. A new add starts recall again from the newest line. useFile
 * ties the history to a file that outlives the object and is trimmed to kLimit lines. The last
 * test drives the interactive prompt of a scripted machine to check Up, Down and F3 recall.
 */
#include "pc/command/LineHistory.h"

#include <gtest/gtest.h>

#include <fstream>

#include "../scenario/HeadlessRun.h"
#include "ScratchFolder.h"
#include "pc/command/CommandInterpreter.h"
#include "pc/video/ScreenImage.h"

namespace vant::pc {
namespace {

// "" is dropped and the second "ver" is dropped as a repeat, leaving dir, ver, cls. From the
// oldest line, next walks forward to cls and then gives nullopt.
TEST(LineHistory, RecallsBackAndForthWithoutEmptyOrRepeatedLines) {
  LineHistory history;
  for (const char* line : {"dir", "", "ver", "ver", "cls"}) history.add(line);
  EXPECT_EQ(history.previous(), "cls");
  EXPECT_EQ(history.previous(), "ver");
  EXPECT_EQ(history.previous(), "dir");
  EXPECT_EQ(history.previous(), std::nullopt);
  EXPECT_EQ(history.next(), "ver");
  EXPECT_EQ(history.next(), "cls");
  EXPECT_EQ(history.next(), std::nullopt);
  history.add("type x");
  EXPECT_EQ(history.previous(), "type x") << "a new line starts the recall afresh";
}

// The inner scope ends the first history before a second one loads the same file. The file must
// exist with no group read permission.
TEST(LineHistory, OutlivesTheRunInItsFileAndKeepsItShort) {
  files::testing::ScratchFolder folder;
  const auto file = folder.path() / "state" / "history";
  {
    LineHistory history;
    history.useFile(file);
    history.add("echo first");
    history.add("echo second");
  }
  EXPECT_EQ((std::filesystem::status(file).permissions() & std::filesystem::perms::group_read),
            std::filesystem::perms::none);
  LineHistory again;
  again.useFile(file);
  EXPECT_EQ(again.previous(), "echo second");
  EXPECT_EQ(again.previous(), "echo first");

  {
    std::ofstream out(file, std::ios::binary);
    for (int i = 0; i < 2000; ++i) out << "line " << i << '\n';
  }
  LineHistory loaded;
  loaded.useFile(file);
  EXPECT_EQ(loaded.previous(), "line 1999");
  std::ifstream in(file);
  int lines = 0;
  for (std::string line; std::getline(in, line);) ++lines;
  EXPECT_EQ(lines, static_cast<int>(LineHistory::kLimit));
}

// Up Up recalls "echo one", which runs again. Typing "ec" and pressing F3 completes it from the
// newest line. Up then Down past the newest line clears the entry, so the typed "exit" is what
// runs.
TEST(LineHistory, PromptRecallsWithTheArrowsAndF3) {
  files::testing::ScratchFolder folder;
  auto pc = testing::scriptedMachine(
      "type echo one\nkey Enter\ntype echo two\nkey Enter\nkey Up\nkey Up\nkey Enter\n"
      "type ec\nkey F3\nkey Enter\nkey Up\nkey Down\ntype exit\nkey Enter\n",
      folder.path());
  CommandInterpreter interpreter(*pc);
  testing::runScripted([&] { interpreter.runInteractive(); });
  std::vector<std::string> echoed;
  // Only lines that are exactly the echo output count. The typed commands themselves show as
  // longer lines.
  for (const std::string& line : readScreenText(pc->video())) {
    if (line == "one" || line == "two") echoed.push_back(line);
  }
  // F3 completes from the newest line, which is the recalled "echo one".
  EXPECT_EQ(echoed, (std::vector<std::string>{"one", "two", "one", "one"}));
  EXPECT_TRUE(interpreter.exitRequested()) << "Down past the newest line gave an empty line";
}

}  // namespace
}  // namespace vant::pc
