#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace vant::files {

// The hidden name a write in progress takes beside name: ".NAME.<pid>.<hex>.tmp". No DOS name
// can match it, and the pid tells a later start whether its writer may still be at work.
std::string temporaryName(std::string_view name, long pid, unsigned long long tag);

// A random tag, so that two writers of one name in one process never meet.
unsigned long long randomTag();

struct TemporaryOwner {
  std::string name;  // the file the temporary was meant to become
  long pid;          // the process that made it
};

// nullopt for any name temporaryName cannot have made.
std::optional<TemporaryOwner> parseTemporaryName(std::string_view fileName);

// Whether the process may still run: a process of another user counts as alive.
bool processAlive(long pid);

// Removes from dir the temporary files left by writers that were killed before they could rename
// them. Only regular files of the temporary pattern whose process is gone are touched.
void removeAbandonedTemporaries(const std::filesystem::path& dir);

}  // namespace vant::files
