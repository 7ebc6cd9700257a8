#pragma once
#include <string>

namespace vant::launcher {

// What --help prints: the usage, every option, the window's own keys and the files vant uses,
// with the folders this user's environment gives them.
std::string helpText();

}  // namespace vant::launcher
