#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace vant::files {

// The entry of dir named dosName ignoring ASCII case, since the host may spell DOS names in any
// case; dir / dosName when there is none, so a new file gets the name as given. An exact match
// wins over other spellings; among those, the lowest in byte order.
std::filesystem::path findInFolder(const std::filesystem::path& dir, std::string_view dosName);

// The regular files of a folder, read once for many questions in a row: a screen that asks
// after a dozen optional files then reads its folder once, not a dozen times.
class FolderListing {
 public:
  explicit FolderListing(const std::filesystem::path& dir);
  // Whether a regular file of that DOS name is there, in any letter case.
  bool hasFile(std::string_view dosName) const;

 private:
  std::vector<std::string> files_;  // upper case
};

}  // namespace vant::files
