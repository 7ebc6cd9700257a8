#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "launcher/Options.h"
#include "launcher/Settings.h"
#include "pc/dos/DriveTable.h"
#include "pc/printer/PrinterPorts.h"

namespace vant::launcher {

// The drive table: C: = home and D: = /, changed by the settings' drive.X lines and then by the
// --drive options. nullopt, with a message in error, for a folder that is not absolute, a
// table without C:, or a gap in the letters after C: (the status screen lists drives up to
// the first gap).
std::optional<pc::dos::DriveTable> driveTable(const Settings& settings,
                                              const std::vector<DriveOption>& options,
                                              const std::filesystem::path& home,
                                              std::string& error);

// LPT1-LPT3 from the settings' lpt1-lpt3 lines; LPT1 is the CUPS lp command when the settings
// do not name it and lp is installed.
std::optional<pc::printer::PrinterPorts> printerPorts(const Settings& settings,
                                                      const std::filesystem::path& home,
                                                      std::string& error);

// Warnings that do not stop the run: a key of the settings no part of vant reads (named with
// file and line, so that a typing error is found), and a --drive folder that does not exist.
std::vector<std::string> unknownSettings(const Settings& settings,
                                         const std::filesystem::path& file);
std::vector<std::string> missingDriveFolders(const std::vector<DriveOption>& options);

}  // namespace vant::launcher
