#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "launcher/Options.h"
#include "pc/dos/Dos.h"

namespace vant::launcher {

// What vant builds its virtual PC from, once the settings, the options and the installation
// are sorted out.
struct Machine {
  pc::dos::Dos dos;  // drives and printer ports; the current directory is the installation
  std::filesystem::path installDir;
  std::vector<std::string> warnings;  // for the user; the run goes on
  bool newInstallation = false;       // this start made the installation
};

// Reads vant's settings file, builds the drive table and the printer ports, and creates the
// installation when it is missing. An installation folder that no drive holds is given the
// next free letter, so that the programs can always name it. A new installation gets the
// desktop's applications on the pages after its first. nullopt, with a message for the
// user in error, when the settings or options are wrong or the installation can't be made.
std::optional<Machine> setUpMachine(const Options& options, std::string& error);

}  // namespace vant::launcher
