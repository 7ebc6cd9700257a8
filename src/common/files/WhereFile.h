#pragma once
#include <filesystem>
#include <optional>
#include <string_view>

namespace vant::files {

inline constexpr std::string_view kWhereFile = "WHERE123.DAT";

enum class ViewMode { Titles = 0, Page = 1 };

// WHERE123.DAT: where the menu was when it ended for a fast-load launch.
struct ReturnPoint {
  bool returning = true;  // the start follows a fast-load launch
  ViewMode viewMode = ViewMode::Titles;
  int currentPage = 1;  // as written; the menu wraps one outside 1 to 40 (files::wrappedPage)

  bool operator==(const ReturnPoint&) const = default;
};

// nullopt (a fresh start) when the file is missing or does not hold a returning flag, a view
// mode of 0 or 1 and a page, each a 16-bit integer.
std::optional<ReturnPoint> readReturnPoint(const std::filesystem::path& dir);

// Always with the returning flag 1: the file exists only to be found by the next start. False
// without writing for a page outside 1 to 40, which the next start would not take.
bool writeReturnPoint(const std::filesystem::path& dir, ViewMode viewMode, int currentPage);

}  // namespace vant::files
