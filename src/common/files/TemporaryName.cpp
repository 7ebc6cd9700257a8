/*
 * Builds the hidden temporary names that writers use beside their target, parses them back, and
 * sweeps a folder of those whose writing process is gone. parseTemporaryName undoes temporaryName
 * from the right end, so a target name that holds dots still parses. A random tag keeps names
 * apart within one process, and the pid lets removeAbandonedTemporaries skip files a live writer
 * may still rename.
 */
#include "common/files/TemporaryName.h"

#include <signal.h>

#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <random>

namespace vant::files {

namespace {

constexpr std::string_view kSuffix = ".tmp";

bool allHex(std::string_view text) {
  return !text.empty() && text.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

}  // namespace

std::string temporaryName(std::string_view name, long pid, unsigned long long tag) {
  char suffix[48];
  // %llx writes lower-case hex without leading zeros, which is exactly what allHex accepts; 48
  // bytes hold the longest 64-bit pid and tag.
  std::snprintf(suffix, sizeof suffix, ".%ld.%llx", pid, tag);
  // For name "CONFIG.DAT", pid 412 and tag 0x1f this gives ".CONFIG.DAT.412.1f.tmp".
  return "." + std::string(name) + suffix + std::string(kSuffix);
}

unsigned long long randomTag() {
  try {
    std::random_device device;
    // Two draws are combined so that the tag can use 64 bits.
    return (static_cast<unsigned long long>(device()) << 32) ^ device();
  } catch (...) {
    // When the random device throws, the clock count stands in.
    return static_cast<unsigned long long>(
        std::chrono::steady_clock::now().time_since_epoch().count());
  }
}

std::optional<TemporaryOwner> parseTemporaryName(std::string_view fileName) {
  if (fileName.size() < 2 || fileName.front() != '.' || !fileName.ends_with(kSuffix)) {
    return std::nullopt;
  }
  std::string_view rest = fileName.substr(1, fileName.size() - 1 - kSuffix.size());
  // Working from the right, ".CONFIG.DAT.412.1f.tmp" leaves rest "CONFIG.DAT.412.1f", tag "1f",
  // then pid "412" and name "CONFIG.DAT".
  const auto tagDot = rest.rfind('.');
  if (tagDot == std::string_view::npos || !allHex(rest.substr(tagDot + 1))) return std::nullopt;
  rest = rest.substr(0, tagDot);
  const auto pidDot = rest.rfind('.');
  // A pid dot at position 0 would leave an empty target name.
  if (pidDot == std::string_view::npos || pidDot == 0) return std::nullopt;
  const std::string_view digits = rest.substr(pidDot + 1);
  long pid = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), pid);
  // from_chars accepts a leading minus, so pid <= 0 is what rejects "-5" and "0".
  if (digits.empty() || error != std::errc{} || end != digits.data() + digits.size() || pid <= 0) {
    return std::nullopt;
  }
  return TemporaryOwner{std::string(rest.substr(0, pidDot)), pid};
}

bool processAlive(long pid) {
  // Signal 0 only tests the pid; EPERM means the process exists under another user, so only ESRCH
  // counts as gone.
  return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH;
}

void removeAbandonedTemporaries(const std::filesystem::path& dir) {
  std::error_code ec;
  // The first iteration error ends the sweep quietly.
  for (std::filesystem::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    const auto owner = parseTemporaryName(it->path().filename().string());
    std::error_code statError;
    // symlink_status keeps links that only look like temporaries from being removed.
    if (owner && it->symlink_status(statError).type() == std::filesystem::file_type::regular &&
        !processAlive(owner->pid)) {
      std::filesystem::remove(it->path(), statError);
    }
  }
}

}  // namespace vant::files
