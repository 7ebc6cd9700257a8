#pragma once
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "pc/time/Clock.h"

namespace vant::launcher {

struct DriveOption {
  char letter = 'C';
  std::filesystem::path folder;
};

// vant's command line.
struct Options {
  bool headless = false;
  std::optional<std::filesystem::path> scriptFile;
  std::optional<std::filesystem::path> installDir;
  std::vector<DriveOption> drives;
  std::optional<pc::DateTime> clock;
  std::optional<double> timeoutSeconds;
  std::string commandLine;  // what the interpreter runs first; empty starts the menu
  bool help = false;
  bool version = false;
  bool check = false;  // check the installation's data files and end
  bool importDesktop = false;
  std::optional<std::string> importCategory;  // --category, with --import-desktop
  std::optional<int> importPage;              // --page, with --import-desktop
};

struct OptionError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Throws OptionError with a message naming the bad option.
Options parseOptions(const std::vector<std::string>& args);

extern const char* const kUsage;

}  // namespace vant::launcher
