#pragma once
#include <filesystem>
#include <optional>
#include <string_view>

namespace vant::pc {

// XDG_PICTURES_DIR from the text of a user-dirs.dirs file ("$HOME/..." or an absolute
// path), or nothing when it is not there or names the home folder itself, which means unset.
std::optional<std::filesystem::path> picturesDirFromUserDirs(std::string_view text,
                                                             const std::filesystem::path& home);

// Where F12 saves the screen: the desktop's pictures folder (XDG_PICTURES_DIR, from the
// environment or user-dirs.dirs), else ~/Pictures when it exists, else a folder of its own in
// the XDG data folder: never the installation directory among the system's data files.
std::filesystem::path screenshotFolder();

}  // namespace vant::pc
