/*
 * Builds the Machine that main runs: it reads the settings file, gathers warnings that do not stop
 * the run, and builds the drive table and then the printer ports. It then finds the installation
 * directory on a drive, giving it the next free letter when no drive holds it. It writes the first
 * page from the home folder's DOS place and adds desktop pages only on a first start. Every
 * failure leaves its text in error and returns nullopt.
 */
#include "launcher/Machine.h"

#include <cstdlib>

#include "launcher/DesktopImportCommand.h"
#include "launcher/FirstPage.h"
#include "launcher/Installation.h"
#include "launcher/MachineSettings.h"
#include "launcher/Settings.h"

namespace vant::launcher {
namespace {

// An unset or empty HOME falls back to "/", so drive C: always has a folder.
std::filesystem::path homeFolder() {
  const char* home = std::getenv("HOME");
  return home && *home ? std::filesystem::path(home) : std::filesystem::path("/");
}

// Turns the drive letter and DOS path into a DosPlace: 'C' with "\.local\share\vant" gives "C:"
// and ".local\share\vant", the first character dropped.
std::optional<DosPlace> placeOf(const pc::dos::Dos& dos, const std::filesystem::path& folder) {
  const auto where = dos.locate(folder);
  if (!where) return std::nullopt;
  return DosPlace{std::string{where->first, ':'}, where->second.substr(1)};
}

}  // namespace

std::optional<Machine> setUpMachine(const Options& options, std::string& error) {
  const std::filesystem::path home = homeFolder();
  const std::filesystem::path file = settingsFile();
  const Settings settings = Settings::read(file, error);
  if (!error.empty()) return std::nullopt;
  auto warnings = unknownSettings(settings, file);
  for (std::string& warning : missingDriveFolders(options.drives))
    warnings.push_back(std::move(warning));
  auto drives = driveTable(settings, options.drives, home, error);
  // Printer ports are read only when the drive table succeeded, so error keeps the first failure
  // and one check covers both.
  auto printers = drives ? printerPorts(settings, home, error) : std::nullopt;
  if (!printers) return std::nullopt;

  std::error_code ignored;
  const std::filesystem::path installDir =
      std::filesystem::absolute(options.installDir.value_or(defaultInstallDir()), ignored)
          .lexically_normal();
  pc::dos::Dos dos(*drives, installDir);
  auto place = placeOf(dos, installDir);
  // No drive holds the folder, for example /opt/vant when the settings removed D:. The Dos is
  // rebuilt so that locate sees the new letter.
  if (!place) {
    const auto letter = drives->nextFreeLetter();
    if (!letter) {
      error = "no drive letter is left for the installation directory " + installDir.string();
      return std::nullopt;
    }
    drives->assign(*letter, installDir);
    dos = pc::dos::Dos(*drives, installDir);
    place = placeOf(dos, installDir);
  }
  // A home folder that no drive holds is shown as the root of C:.
  const DosPlace homePlace = placeOf(dos, home).value_or(DosPlace{"C:", ""});
  std::vector<files::PageFile> pages{firstPage(homePlace)};
  // Reading the desktop's entries is for the first start only.
  const bool newInstallation = !std::filesystem::exists(installDir, ignored);
  if (newInstallation) {
    for (auto& page : desktopPagesForInstallation(hostImportRules(dos, homePlace)))
      pages.push_back(std::move(page));
  }
  error = ensureInstallation(installDir, *place, pages);
  if (!error.empty()) return std::nullopt;
  // The ports are set only once the installation exists, after every step that can fail.
  dos.printers() = *printers;
  return Machine{std::move(dos), installDir, std::move(warnings), newInstallation};
}

}  // namespace vant::launcher
