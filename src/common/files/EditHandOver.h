#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace vant::files {

inline constexpr std::string_view kEditHandOverFile = "APP.DAT";

// APP.DAT: the page (and perhaps the line) the menu hands to the editor it starts.
struct EditHandOver {
  std::string pageFileName;  // for example "PAGE3.DAT"
  int lineNumber = 0;        // 0 = the whole page, 1 to 20 = that line only

  bool operator==(const EditHandOver&) const = default;
};

// nullopt when the file is missing or holds no item. A line number that is not 1 to 20 reads
// as 0: the editor then offers the whole page rather than a line that is not there.
std::optional<EditHandOver> readEditHandOver(const std::filesystem::path& dir);

bool writeEditHandOver(const std::filesystem::path& dir, const EditHandOver& handOver);

}  // namespace vant::files
