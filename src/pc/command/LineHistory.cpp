#include "pc/command/LineHistory.h"

#include <fstream>
#include <system_error>

namespace vant::pc {
namespace {

// A history file this long is rewritten with its newest lines when it is loaded.
constexpr std::size_t kFileLimit = 5 * LineHistory::kLimit;
constexpr std::size_t kLineLimit = 127;

}  // namespace

void LineHistory::useFile(std::filesystem::path file) {
  file_ = std::move(file);
  std::error_code error;
  if (!std::filesystem::is_regular_file(file_, error)) return;
  std::ifstream in(file_, std::ios::binary);
  std::size_t read = 0;
  for (std::string line; std::getline(in, line) && read < 100 * kFileLimit; ++read) {
    if (line.empty() || line.size() > kLineLimit) continue;
    lines_.push_back(std::move(line));
    if (lines_.size() > kLimit) lines_.pop_front();
  }
  recalled_ = lines_.size();
  if (read > kFileLimit) {
    const std::filesystem::path fresh = file_.string() + ".new";
    {
      std::ofstream out(fresh, std::ios::binary | std::ios::trunc);
      for (const std::string& line : lines_) out << line << '\n';
      if (!out.flush()) return;
    }
    std::filesystem::rename(fresh, file_, error);
  }
}

void LineHistory::add(std::string_view line) {
  recalled_ = lines_.size();
  if (line.empty() || line.size() > kLineLimit || line.find('\n') != std::string_view::npos ||
      (!lines_.empty() && lines_.back() == line)) {
    return;
  }
  lines_.emplace_back(line);
  if (lines_.size() > kLimit) lines_.pop_front();
  recalled_ = lines_.size();
  if (file_.empty()) return;
  std::error_code error;
  std::filesystem::create_directories(file_.parent_path(), error);
  const bool fresh = !std::filesystem::exists(file_, error);
  std::ofstream(file_, std::ios::binary | std::ios::app) << line << '\n';
  // Command lines can hold what the user would not show others, as a shell's history can.
  if (fresh) {
    std::filesystem::permissions(
        file_, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write, error);
  }
}

std::optional<std::string> LineHistory::previous() {
  if (recalled_ == 0) return std::nullopt;
  return lines_[--recalled_];
}

std::optional<std::string> LineHistory::next() {
  if (recalled_ + 1 >= lines_.size()) {
    recalled_ = lines_.size();
    return std::nullopt;
  }
  return lines_[++recalled_];
}

}  // namespace vant::pc
