#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace vant::files {

// MODULE1.DAT to MODULE8.DAT belong to the function keys F1 to F8, MODULE9.DAT to the Esc exit.
inline constexpr int kModuleCount = 9;

// "MODULE3.DAT" for 3; "" outside 1 to 9.
std::string moduleFileName(int module);

// The application of a function-key icon (or of the Esc exit).
struct IconApp {
  std::string title;
  std::string driveLetter;  // without the colon
  std::string directory;    // below the root
  std::string runFile;

  bool operator==(const IconApp&) const = default;
};

// One field-reader item per line, so a comma in a line splits it and moves the later items up;
// items a file lacks read as "". nullopt: the icon has no application.
std::optional<IconApp> readIconApp(const std::filesystem::path& dir, int module);

// Four plain lines, written as they are.
bool writeIconApp(const std::filesystem::path& dir, int module, const IconApp& app);

bool deleteIconApp(const std::filesystem::path& dir, int module);

}  // namespace vant::files
