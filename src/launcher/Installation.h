#pragma once
#include <filesystem>
#include <string>

namespace vant::launcher {

// The XDG data folder's vant directory: $XDG_DATA_HOME/vant or ~/.local/share/vant.
std::filesystem::path defaultInstallDir();

// Creates the installation directory and the files it ships with when they are missing;
// never overwrites one. Returns an error text, empty on success.
std::string ensureInstallation(const std::filesystem::path& dir);

}  // namespace vant::launcher
