#pragma once
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace vant::pc::dos {

// A data file opened for reading only when it is a regular file. The open never blocks, so a
// FIFO under the name cannot hang its reader, and a device, a folder or a FIFO is refused before
// a byte is read. A refusal other than a missing file is told in one line on standard error that
// names the file, as is a file larger than its reader's bound.
class DataFile {
 public:
  explicit DataFile(const std::filesystem::path& file);
  ~DataFile();
  DataFile(const DataFile&) = delete;
  DataFile& operator=(const DataFile&) = delete;

  bool isOpen() const { return fd_ >= 0; }
  // The size when opened.
  std::size_t size() const { return size_; }
  // Up to buffer size bytes; 0 at the end, -1 on an error.
  long read(char* buffer, std::size_t size);

 private:
  int fd_ = -1;
  std::size_t size_ = 0;
};

// What becomes of a file larger than its reader's bound: refused, or cut to the bound (a text
// of items whose readers keep what fits).
enum class Oversize { Refuse, Cut };

// The whole of a regular file of at most maxBytes; nullopt when it is missing, not a regular
// file or unreadable, and when it is larger, unless its first maxBytes bytes are asked for (each
// but a missing file told on standard error).
std::optional<std::string> readDataFile(const std::filesystem::path& file, std::size_t maxBytes,
                                        Oversize oversize = Oversize::Refuse);

// The one line a damaged data file leaves on standard error: "vant: FILE: WHAT".
void reportDataFile(const std::filesystem::path& file, std::string_view what);

}  // namespace vant::pc::dos
