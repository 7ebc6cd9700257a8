#pragma once
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "common/files/PageFile.h"

namespace vant::launcher {

// The XDG data folder's vant directory: $XDG_DATA_HOME/vant or ~/.local/share/vant.
std::filesystem::path defaultInstallDir();

// A folder as the virtual PC's drives name it, the way CONFIG.IFO and the pages hold it.
struct DosPlace {
  std::string drive;      // "C:"
  std::string directory;  // below the root, without a leading backslash: ".local\share\vant"
};

// Told the name of each step of a new installation once it is done (tests stop the run there).
using InstallStepDone = std::function<void(std::string_view step)>;

// When dir does not exist, creates it as an installer would: CONFIG.IFO naming place (with an
// empty third item and blanking on), orvlfont.ifo and pages as PAGE1.DAT, PAGE2.DAT and on. The new
// directory appears whole or not at all, however the run ends. An existing directory only gains
// orvlfont.ifo, the shipped font, when it lacks it, and loses the temporary files of writers
// that were killed: nothing there is ever overwritten, and a missing CONFIG.IFO stays missing for
// the menu to report. Returns an error text, empty on success.
std::string ensureInstallation(const std::filesystem::path& dir, const DosPlace& place,
                               const std::vector<files::PageFile>& pages,
                               const InstallStepDone& stepDone = {});

}  // namespace vant::launcher
