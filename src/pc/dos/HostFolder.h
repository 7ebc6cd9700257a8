#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vant::pc::dos {

// What DOS asks of a host folder. Nothing here throws: a failure is an empty answer.

enum class EntryKind { Folder, File, Other };

// The entry of folder named name without regard to ASCII case, with the host's spelling: an
// exact match wins, else the lowest spelling in byte order. nullopt when there is none or the
// folder cannot be read.
std::optional<std::string> findEntry(const std::filesystem::path& folder, std::string_view name);

// What the entry is once links are followed: a link to a folder is a folder here.
EntryKind entryKind(const std::filesystem::path& entry);

// The order names are listed in: ASCII case ignored, then byte order, so that a listing is the
// same on every file system (the host's own directory order is not).
bool nameOrderLess(std::string_view a, std::string_view b);

// The names of the regular files in folder (links followed), in name order; nullopt when the folder
// cannot be read.
std::optional<std::vector<std::string>> fileNames(const std::filesystem::path& folder);

// Whether the folder can be opened and read.
bool canReadFolder(const std::filesystem::path& folder);

struct DiskSpace {
  std::uint64_t totalBytes = 0;
  std::uint64_t freeBytes = 0;  // what an unprivileged user may still fill
};
std::optional<DiskSpace> diskSpace(const std::filesystem::path& folder);

}  // namespace vant::pc::dos
