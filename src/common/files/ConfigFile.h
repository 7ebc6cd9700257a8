#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace vant::files {

inline constexpr std::string_view kConfigFile = "CONFIG.IFO";

// CONFIG.IFO, written by the installation: where the menu lives and whether it blanks the screen.
struct InstallConfig {
  std::string installDrive;      // "C:"
  std::string installDirectory;  // below the root, no leading backslash
  std::string reserved;          // carried through unchanged; nothing gives it a meaning
  std::string blankingSwitch;    // "YES" or "NO"

  // Only exactly "NO" switches blanking off; "no" or anything else leaves it on.
  bool blankingOn() const { return blankingSwitch != "NO"; }

  bool operator==(const InstallConfig&) const = default;
};

// nullopt only when the file is missing, which stops the menu; items missing from a present file
// read as "".
std::optional<InstallConfig> readInstallConfig(const std::filesystem::path& dir);

bool writeInstallConfig(const std::filesystem::path& dir, const InstallConfig& config);

}  // namespace vant::files
