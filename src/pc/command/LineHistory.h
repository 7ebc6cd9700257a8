#pragma once
#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace vant::pc {

// The prompt's recall of earlier command lines, as DOSKEY kept it: Up goes back, Down forward,
// and with a file the lines outlive the run.
class LineHistory {
 public:
  static constexpr std::size_t kLimit = 200;

  // Loads the newest lines of the file (a missing or unreadable one gives none) and appends
  // every new line to it.
  void useFile(std::filesystem::path file);
  // A line just run: kept unless empty or the same as the newest; recall starts anew.
  void add(std::string_view line);
  // The line before or after the one recalled last; nullopt past either end.
  std::optional<std::string> previous();
  std::optional<std::string> next();
  const std::string* newest() const { return lines_.empty() ? nullptr : &lines_.back(); }

 private:
  std::deque<std::string> lines_;
  std::size_t recalled_ = 0;  // lines_.size() when nothing is recalled
  std::filesystem::path file_;
};

}  // namespace vant::pc
