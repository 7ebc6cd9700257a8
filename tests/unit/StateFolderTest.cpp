/*
 * Checks that stateFolder, historyFile and programsLog follow XDG_STATE_HOME when it holds an
 * absolute path. Otherwise they fall back to .local/state/vant under HOME. ScopedVariable sets
 * each variable and restores it afterwards.
 */
#include "launcher/StateFolder.h"

#include <gtest/gtest.h>

#include <string>

#include "ScopedVariable.h"

namespace vant::launcher {
namespace {

using vant::testing::ScopedVariable;

TEST(StateFolder, FollowsXdgStateHomeElseTheHomeFolder) {
  struct Case {
    const char* state;
    std::string folder;
  };
  const Case cases[] = {
      {"/var/state", "/var/state/vant"},
      {nullptr, "/home/me/.local/state/vant"},
      {"", "/home/me/.local/state/vant"},
      {"relative/state", "/home/me/.local/state/vant"},  // only an absolute path counts
  };
  const ScopedVariable home("HOME", "/home/me");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.state ? c.state : "(unset)");
    // A null value unsets the variable for the unset case, and each iteration's value is restored
    // before the next.
    const ScopedVariable state("XDG_STATE_HOME", c.state);
    EXPECT_EQ(stateFolder(), c.folder);
    EXPECT_EQ(historyFile(), c.folder + "/history");
    EXPECT_EQ(programsLog(), c.folder + "/programs.log");
  }
}

}  // namespace
}  // namespace vant::launcher
