#pragma once
#include <filesystem>
#include <optional>
#include <string_view>

namespace vant::files {

inline constexpr std::string_view kModeFile = "ORVLMODE.DAT";

// ORVLMODE.DAT: the page the menu opens on, rounded as a 16-bit integer and otherwise as written:
// a number outside 1 to 40 still opens a page (files::wrappedPage). nullopt (open with the list
// of page titles) when the file is missing, holds no item, or its number is no 16-bit integer.
std::optional<int> readOpeningPage(const std::filesystem::path& dir);

// Writes the page number as typed, less its surrounding blanks, but only when its value lies
// strictly between 0 and 41; otherwise the file is left as it was and the result is false.
bool writeOpeningPage(const std::filesystem::path& dir, std::string_view typed);

// The titles list again: the file goes, rather than being emptied.
bool deleteOpeningPage(const std::filesystem::path& dir);

}  // namespace vant::files
