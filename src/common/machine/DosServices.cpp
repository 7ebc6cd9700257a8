/*
 * Answers drive, directory and file questions by passing them to the virtual PC's DOS layer and
 * fitting the results to what callers expect. The file searches share one length check, and the
 * disk sizes share one 32-bit clamp. The line count reads the host file itself through a
 * descriptor that is closed on every way out.
 */
#include "common/machine/DosServices.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <limits>
#include <memory>

namespace vant {
namespace {

constexpr std::size_t kLongestPattern = 64;

// An over-long or empty pattern gives nullopt without asking DOS, and callers treat that like a
// search that found nothing.
std::optional<std::vector<std::string>> search(pc::VirtualPc& pc, std::string_view pattern) {
  if (pattern.empty() || pattern.size() > kLongestPattern) return std::nullopt;
  return pc.dos().findFiles(pattern);
}

// Clamps rather than wraps: 3 GB of bytes gives 2147483647, not a negative count.
std::int32_t as32Bits(std::uint64_t bytes) {
  constexpr auto kMost = static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max());
  return static_cast<std::int32_t>(std::min(bytes, kMost));
}

// Owns one descriptor and closes it when the count returns, early or at the end; copying is
// deleted so it is closed only once.
class ReadFd {
 public:
  explicit ReadFd(int fd) : fd_(fd) {}
  ~ReadFd() {
    if (fd_ >= 0) ::close(fd_);
  }
  ReadFd(const ReadFd&) = delete;
  ReadFd& operator=(const ReadFd&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

}  // namespace

bool DRIVEVALID(pc::VirtualPc& pc, std::string_view drive) {
  const char letter = pc::dos::driveOfArgument(drive);
  return letter && pc.dos().drives().has(letter);
}

// Walks up from the current drive while the next letter exists: with drives C, D and F and C
// current, it stops at D and returns 68.
int LASTDRIVE(pc::VirtualPc& pc) {
  const auto& drives = pc.dos().drives();
  char last = pc.dos().currentDrive();
  while (last < 'Z' && drives.has(static_cast<char>(last + 1))) ++last;
  return last;
}

bool DRIVEREADY(pc::VirtualPc& pc, std::string_view drive) {
  if (drive.empty()) return pc.dos().driveReady(0);
  const char letter = pc::dos::driveOfArgument(drive);
  return letter && pc.dos().driveReady(letter);
}

void SETDRIVE(pc::VirtualPc& pc, std::string_view drive) {
  if (const char letter = pc::dos::driveOfArgument(drive)) pc.dos().selectDrive(letter);
}

void CHANGEDIR(pc::VirtualPc& pc, std::string_view path) {
  pc.dos().changeDirectory(path);
}

bool FILEEXISTS(pc::VirtualPc& pc, std::string_view name) {
  const auto names = search(pc, name);
  return names && !names->empty();
}

int FILECOUNT(pc::VirtualPc& pc, std::string_view pattern) {
  const auto names = search(pc, pattern);
  return names ? static_cast<int>(names->size()) : 0;
}

void FILENAMES(pc::VirtualPc& pc, std::vector<std::string>& list) {
  if (list.empty()) return;
  const auto names = search(pc, list[0]);
  if (!names) return;
  // Grows the list but never shrinks it; element 0 keeps the pattern.
  if (list.size() < names->size() + 1) list.resize(names->size() + 1);
  for (std::size_t i = 0; i < names->size(); ++i) {
    std::string& element = list[i + 1];
    element = (*names)[i];
    if (element.size() < 12) element.resize(12, ' ');
  }
}

int LINECOUNT(pc::VirtualPc& pc, std::string_view name, std::size_t workBufferBytes) {
  if (workBufferBytes < 256) return -1;
  const auto file = pc.dos().hostFile(name);
  if (!file) return -1;
  // O_NONBLOCK: a FIFO under the name must not hang the count.
  ReadFd in(::open(file->c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  struct stat info {};
  // Only a file has an end: a device such as /dev/zero would never let the count finish.
  if (in.get() < 0 || ::fstat(in.get(), &info) != 0 || !S_ISREG(info.st_mode)) return -1;
  const auto buffer = std::make_unique<char[]>(workBufferBytes);
  // Each carriage return ends a line, and lastNotLineFeed and any tell whether text follows the
  // last one: "a\r\nb" gives 1 + 1 = 2, "a\r\n" gives 1, and a file of line feeds alone gives 0.
  int carriageReturns = 0;
  char lastNotLineFeed = 0;
  bool any = false;
  while (true) {
    const ssize_t n = ::read(in.get(), buffer.get(), workBufferBytes);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return -1;
    if (n == 0) break;
    for (ssize_t i = 0; i < n; ++i) {
      const char c = buffer[i];
      carriageReturns += c == '\r';
      if (c != '\n') {
        lastNotLineFeed = c;
        any = true;
      }
    }
  }
  return carriageReturns + (any && lastNotLineFeed != '\r' ? 1 : 0);
}

std::int32_t DISKTOTAL(pc::VirtualPc& pc, std::string_view drive) {
  const char letter = pc::dos::driveOfArgument(drive);
  // A non-empty argument without a drive letter is refused here; an empty one passes letter 0 on
  // to diskSpace.
  if (!drive.empty() && !letter) return 0;
  const auto space = pc.dos().diskSpace(letter);
  return space ? as32Bits(space->totalBytes) : 0;
}

std::int32_t DISKFREE(pc::VirtualPc& pc, std::string_view drive) {
  const char letter = pc::dos::driveOfArgument(drive);
  if (!drive.empty() && !letter) return 0;
  const auto space = pc.dos().diskSpace(letter);
  return space ? as32Bits(space->freeBytes) : 0;
}

}  // namespace vant
