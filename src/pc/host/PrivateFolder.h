#pragma once
#include <filesystem>

namespace vant::pc {

// Creates folder and whichever of its parents are missing, each readable by the user alone, as
// the XDG base directories want for the folders a program creates; folders that exist are left
// as they are. True when the folder is there afterwards.
bool createPrivateFolder(const std::filesystem::path& folder);

}  // namespace vant::pc
