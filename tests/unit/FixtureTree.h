#pragma once
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string_view>

namespace vant::testing {

// Makes entries below root: a name ending in "/" is a folder, "name -> target" a symbolic link,
// anything else a file holding its own name.
inline void plant(const std::filesystem::path& root,
                  std::initializer_list<std::string_view> entries) {
  for (std::string_view entry : entries) {
    if (const auto arrow = entry.find(" -> "); arrow != std::string_view::npos) {
      const std::filesystem::path link = root / entry.substr(0, arrow);
      std::filesystem::create_directories(link.parent_path());
      std::filesystem::create_symlink(entry.substr(arrow + 4), link);
    } else if (entry.ends_with('/')) {
      std::filesystem::create_directories(root / entry);
    } else {
      std::filesystem::create_directories((root / entry).parent_path());
      std::ofstream(root / entry, std::ios::binary) << entry;
    }
  }
}

}  // namespace vant::testing
