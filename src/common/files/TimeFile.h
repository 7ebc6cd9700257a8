#pragma once
#include <cstdint>
#include <filesystem>
#include <string_view>

namespace vant::files {

inline constexpr std::string_view kTimeFile = "TIME.DAT";
inline constexpr std::int32_t kDefaultBlankingDelaySeconds = 30;

// TIME.DAT: seconds of idleness before the menu blanks the screen, rounded as a 32-bit integer.
// 30 when the file is missing or does not start with a number that fits.
std::int32_t readBlankingDelay(const std::filesystem::path& dir);

// Writes the delay as a plain number line; below 1 it is stored as 1. A fraction (the typed
// field allows "2.5") is stored as it is.
bool writeBlankingDelay(const std::filesystem::path& dir, double seconds);

}  // namespace vant::files
