#pragma once
#include <filesystem>
#include <string_view>

namespace vant::files {

// A switch is on while its file exists; what the file holds is never read.

inline constexpr std::string_view kNoTreeFile = "NOTREE.IFO";

// FILEEXISTS for a data file: a regular file of dir under that DOS name, in any letter case.
bool isPresent(const std::filesystem::path& dir, std::string_view dosName);

// Deletes the file only when it is there, so that switching off a switch that is already off is
// no error. True when no such file remains.
bool deleteIfPresent(const std::filesystem::path& dir, std::string_view dosName);

// Creates (or rewrites) NOTREE.IFO with its one explanatory line.
bool writeNoTreeSwitch(const std::filesystem::path& dir);

}  // namespace vant::files
