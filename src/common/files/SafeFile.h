#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace vant::files {

// Puts contents in place of file (or creates it) so that a crash or failure never leaves a
// partly written file: the bytes go to a temporary in the same folder, are flushed to disk and
// renamed over the old file. On failure the old file stays, the temporary is removed and the
// result is false. An existing file keeps its permissions.
bool replaceFile(const std::filesystem::path& file, std::string_view contents);

// Appends whole lines (text ending with a line end) in one write, so that lines appended by
// several programs never interleave. A text not ending with a line end is refused, and a write
// the disk takes only part of is taken back, so the file never ends in half a line.
bool appendLines(const std::filesystem::path& file, std::string_view lines);

// The bytes of a regular file; nullopt when it is missing, not a regular file or unreadable.
std::optional<std::string> readWholeFile(const std::filesystem::path& file);

}  // namespace vant::files
