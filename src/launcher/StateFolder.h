#pragma once
#include <filesystem>

namespace vant::launcher {

// $XDG_STATE_HOME/vant, or ~/.local/state/vant: what vant keeps between runs that is neither a
// setting nor the system's data. Created private (0700) by whatever first writes into it.
std::filesystem::path stateFolder();

// The prompt's recalled command lines.
std::filesystem::path historyFile();
// What programs started detached (a command line ending in " &") write.
std::filesystem::path programsLog();

}  // namespace vant::launcher
