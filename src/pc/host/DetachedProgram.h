#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "pc/host/HostProcess.h"

namespace vant::pc {

// Starts a Linux program that belongs to the user rather than to vant: in a session of its own,
// with no terminal, reading nothing (unless redirect names a file), its output and errors
// appended to log. It is not vant's child, so vant neither waits for it nor hangs it up, and it
// outlives whatever started it. True once it runs: the wait is for its exec, never for the
// program. False with an error text when it cannot start.
bool startDetached(const std::vector<std::string>& argv, const std::filesystem::path& dir,
                   const std::filesystem::path& log, std::string& error,
                   const HostRedirect& redirect = {}, const std::vector<std::string>& env = {});

}  // namespace vant::pc
