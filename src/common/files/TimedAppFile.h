#pragma once
#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace vant::files {

inline constexpr std::string_view kTimedAppFile = "TIME_EXE.DAT";

// TIME_EXE.DAT: the one application the menu starts by itself at a time of day.
struct TimedApp {
  std::string runTime;    // hh:mm:ss on the 12-hour clock
  std::string halfOfDay;  // "AM" or "PM"
  std::string runDate;    // mm-dd-yy, or "" for the weekdays flagged below
  std::string drive;      // "C:"
  std::string directory;  // below the root
  std::string runFile;
  // Sunday to Saturday: "Yes", or "No " with its trailing blank, which the quotes keep.
  std::array<std::string, 7> weekdayFlags;

  bool operator==(const TimedApp&) const = default;
};

// The thirteen items, one read each; nullopt: no timed application. Items a short file lacks
// read as "", so a flag that is missing never says "Yes".
std::optional<TimedApp> readTimedApp(const std::filesystem::path& dir);

// Six plain lines, then the seven flags as quoted-record lines.
bool writeTimedApp(const std::filesystem::path& dir, const TimedApp& app);

bool deleteTimedApp(const std::filesystem::path& dir);

}  // namespace vant::files
