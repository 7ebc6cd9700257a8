#include "pc/command/LineHistory.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "pc/dos/DataFile.h"
#include "pc/dos/FileWrite.h"

namespace vant::pc {
namespace {

// A history file this long is rewritten with its newest lines when it is loaded.
constexpr std::size_t kFileLimit = 5 * LineHistory::kLimit;
constexpr std::size_t kLineLimit = 127;
// Lines the history cannot hold are skipped, but a file is read only this far.
constexpr std::size_t kFileBytes = 1024 * 1024;

// Command lines can hold what the user would not show others, as a shell's history can: the
// file is the user's alone. Opened without blocking, and written only when it is a regular
// file, so that a FIFO under its name cannot hang the prompt.
int openPrivate(const std::filesystem::path& file, int flags) {
  const int fd = ::open(file.c_str(), flags | O_WRONLY | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0600);
  struct stat info {};
  if (fd >= 0 && (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode))) {
    ::close(fd);
    return -1;
  }
  return fd;
}

bool writeNew(const std::filesystem::path& file, std::string_view bytes) {
  const int fd = openPrivate(file, O_TRUNC);
  if (fd < 0) return false;
  const bool written = dos::writeAll(fd, bytes);
  return ::close(fd) == 0 && written;
}

// One write, so that a line is whole in the file or, on a full disk, cut back out of it.
void appendLine(const std::filesystem::path& file, std::string_view line) {
  const int fd = openPrivate(file, O_APPEND);
  if (fd < 0) return;
  struct stat before {};
  if (::fstat(fd, &before) == 0 &&
      ::write(fd, line.data(), line.size()) != static_cast<ssize_t>(line.size())) {
    (void)::ftruncate(fd, before.st_size);
  }
  ::close(fd);
}

}  // namespace

void LineHistory::useFile(std::filesystem::path file) {
  file_ = std::move(file);
  const auto text = dos::readDataFile(file_, kFileBytes);
  if (!text) return;
  std::size_t read = 0;
  for (std::string_view rest = *text; !rest.empty(); ++read) {
    const auto end = rest.find('\n');
    const std::string_view line = rest.substr(0, end);
    rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
    if (line.empty() || line.size() > kLineLimit) continue;
    lines_.emplace_back(line);
    if (lines_.size() > kLimit) lines_.pop_front();
  }
  recalled_ = lines_.size();
  if (read > kFileLimit) {
    std::string kept;
    for (const std::string& line : lines_) kept += line + '\n';
    const std::filesystem::path fresh = file_.string() + ".new";
    if (writeNew(fresh, kept)) {
      std::error_code error;
      std::filesystem::rename(fresh, file_, error);
    }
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
  appendLine(file_, std::string(line) + '\n');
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
