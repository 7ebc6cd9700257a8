/*
 * Tests that firstPage builds a page of the host programs it finds on PATH. The test points PATH
 * at a scratch folder of executable shell stubs, sets SHELL, and compares the titled lines in page
 * order. Each titled line carries the directory it was given. Graphical programs get " &" on their
 * run line, so they start detached, while terminal programs run as they are.
 */
#include "launcher/FirstPage.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "ScopedVariable.h"
#include "ScratchFolder.h"

namespace vant::launcher {
namespace {

using vant::testing::ScopedVariable;

TEST(FirstPage, GraphicalProgramsStartDetachedAndTerminalOnesInFront) {
  // A PATH of stand-ins: the page offers what it finds there.
  files::testing::ScratchFolder bin;
  for (const char* name : {"bash", "mc", "thunar", "firefox", "nano", "htop"}) {
    std::ofstream(bin.path() / name) << "#!/bin/sh\n";
    // Owner read, write and execute make the stubs count as programs on PATH.
    std::filesystem::permissions(bin.path() / name, std::filesystem::perms::owner_all);
  }
  const ScopedVariable path("PATH", bin.path().c_str());
  const ScopedVariable shell("SHELL", "/bin/bash");
  const files::PageFile page = firstPage({"C:", "home\\me"});
  std::vector<std::pair<std::string, std::string>> lines;
  for (const files::AppLine& line : page.lines) {
    // Lines with an empty title are left out of the comparison.
    if (line.title.empty()) continue;
    lines.emplace_back(line.title, line.runFile);
    EXPECT_EQ(line.directory, "home\\me");
  }
  const std::vector<std::pair<std::string, std::string>> expected{
      {"Shell (bash)", "bash"},     {"Midnight Commander", "mc"},   {"File Manager", "thunar &"},
      {"Web Browser", "firefox &"}, {"Text Editor (nano)", "nano"}, {"Processes (htop)", "htop"},
  };
  EXPECT_EQ(lines, expected);
}

}  // namespace
}  // namespace vant::launcher
