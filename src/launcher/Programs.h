#pragma once
#include <filesystem>

#include "pc/command/CommandInterpreter.h"

namespace vant::launcher {

// The system's programs under the names the interpreter runs them by, and VANT, the command
// that starts the menu again from the installation directory.
void registerPrograms(pc::CommandInterpreter& interpreter, const std::filesystem::path& installDir);

}  // namespace vant::launcher
