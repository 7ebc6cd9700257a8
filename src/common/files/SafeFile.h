#pragma once
#include <sys/types.h>

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace vant::files {

// Puts contents in place of file (or creates it) so that a crash or failure never leaves a
// partly written file: the bytes go to a temporary in the same folder, are flushed to disk and
// renamed over the old file. On failure the old file stays, the temporary is removed and the
// result is false, with errno telling why (ENOSPC for a full disk). An existing file keeps its
// permissions.
bool replaceFile(const std::filesystem::path& file, std::string_view contents);

// Appends whole lines (text ending with a line end) in one write, so that lines appended by
// several programs never interleave. A text not ending with a line end is refused, and a write
// the disk takes only part of is taken back, so the file never ends in half a line. Only a
// regular file is appended to. False on failure, with errno telling why.
bool appendLines(const std::filesystem::path& file, std::string_view lines);

// The bytes of a regular file; nullopt when it is missing, not a regular file or unreadable.
// maxBytes is the most its format can hold: of a larger file only the first maxBytes bytes are
// read, and its readers keep of its items what fits. Each but a missing file is told on standard
// error, naming the file.
std::optional<std::string> readWholeFile(const std::filesystem::path& file, std::size_t maxBytes);

// What the small data files of one record or a few lines can hold.
inline constexpr std::size_t kRecordFileBytes = 16 * 1024;

// One write(2) of the data files' writers. Tests can make it fail as a full disk would.
ssize_t writeToDisk(int fd, const void* bytes, std::size_t size);
// All of bytes through writeToDisk; false when the disk takes no more (errno ENOSPC) or fails.
bool writeAllToDisk(int fd, std::string_view bytes);

// For tests: while one lives, the disk has only this many bytes free for every writer that goes
// through writeToDisk. A write that does not fit takes what is left and the next one fails
// with ENOSPC, as on a full disk.
class SimulatedFreeSpace {
 public:
  explicit SimulatedFreeSpace(std::size_t bytes);
  ~SimulatedFreeSpace();
  SimulatedFreeSpace(const SimulatedFreeSpace&) = delete;
  SimulatedFreeSpace& operator=(const SimulatedFreeSpace&) = delete;
};

}  // namespace vant::files
