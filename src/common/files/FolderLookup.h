#pragma once
#include <filesystem>
#include <string_view>

namespace vant::files {

// The entry of dir named dosName ignoring ASCII case, since the host may spell DOS names in any
// case; dir / dosName when there is none, so a new file gets the name as given. An exact match
// wins over other spellings; among those, the lowest in byte order.
std::filesystem::path findInFolder(const std::filesystem::path& dir, std::string_view dosName);

}  // namespace vant::files
