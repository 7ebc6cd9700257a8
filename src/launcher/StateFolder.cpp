#include "launcher/StateFolder.h"

#include <cstdlib>

namespace vant::launcher {

std::filesystem::path stateFolder() {
  // A relative value is to be ignored, as the XDG base directories say.
  if (const char* state = std::getenv("XDG_STATE_HOME"); state && *state == '/')
    return std::filesystem::path(state) / "vant";
  const char* home = std::getenv("HOME");
  return std::filesystem::path(home && *home ? home : ".") / ".local" / "state" / "vant";
}

std::filesystem::path historyFile() {
  return stateFolder() / "history";
}

std::filesystem::path programsLog() {
  return stateFolder() / "programs.log";
}

}  // namespace vant::launcher
