#include "launcher/StateFolder.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>
#include <string>

namespace vant::launcher {
namespace {

// Sets an environment variable for the test's span and puts the old value back.
class ScopedVariable {
 public:
  ScopedVariable(const char* name, const char* value) : name_(name) {
    if (const char* old = ::getenv(name)) old_ = old;
    if (value)
      ::setenv(name, value, 1);
    else
      ::unsetenv(name);
  }
  ~ScopedVariable() {
    if (old_)
      ::setenv(name_, old_->c_str(), 1);
    else
      ::unsetenv(name_);
  }
  ScopedVariable(const ScopedVariable&) = delete;
  ScopedVariable& operator=(const ScopedVariable&) = delete;

 private:
  const char* name_;
  std::optional<std::string> old_;
};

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
    const ScopedVariable state("XDG_STATE_HOME", c.state);
    EXPECT_EQ(stateFolder(), c.folder);
    EXPECT_EQ(historyFile(), c.folder + "/history");
    EXPECT_EQ(programsLog(), c.folder + "/programs.log");
  }
}

}  // namespace
}  // namespace vant::launcher
