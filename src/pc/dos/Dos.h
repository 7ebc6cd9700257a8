#pragma once
#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "pc/dos/DosPath.h"
#include "pc/dos/DriveTable.h"
#include "pc/dos/HostFolder.h"
#include "pc/printer/PrinterPorts.h"

namespace vant::pc::dos {

// The DOS of the virtual PC: drives on host folders, the current drive and a current directory
// per drive, directory search, disk space, and the printer devices LPT1-LPT3.
//
// Names are looked up without regard to ASCII case and kept as the host spells them. Every
// service meets a drive without a folder, or a folder that cannot be read, with an empty answer
// (nullopt or false) instead of an abort/retry prompt: the critical-error rule the programs
// rely on. Nothing here throws.
class Dos {
 public:
  // Starts in startFolder on the drive that holds it (the drive with the deepest folder);
  // on the root of the first drive from C: when no drive holds it.
  Dos(DriveTable drives, const std::filesystem::path& startFolder);
  // A single drive C: on folder, started at its root.
  static Dos rootedAt(const std::filesystem::path& folder);

  const DriveTable& drives() const { return drives_; }
  printer::PrinterPorts& printers() { return printers_; }
  const printer::PrinterPorts& printers() const { return printers_; }

  char currentDrive() const { return current_; }
  // Makes the letter (either case) the current drive; false and nothing changed when it has no
  // drive. Selecting a drive does not touch its folder, as selecting a floppy drive did not.
  bool selectDrive(char letter);
  // The current directory of a drive, "\" for its root, else "\DOS\UTIL"; 0 = the current
  // drive. nullopt when the letter has no drive.
  std::optional<std::string> currentDirectory(char letter = 0) const;
  // CHDIR: a path naming another drive changes that drive's directory, not the current drive.
  // False and nothing changed when a name is missing or not a folder.
  bool changeDirectory(std::string_view path);
  // Moves to a host folder: onto the drive that holds it, into its directory. False and
  // nothing changed when no drive holds it.
  bool enterHostFolder(const std::filesystem::path& folder);
  // The host folder of the current directory of the current drive; empty when the current
  // drive has no folder.
  const std::filesystem::path& currentFolder() const { return currentFolder_; }

  // Whether the drive's current directory can be read; 0 = the current drive.
  bool driveReady(char letter) const;
  // The host folder of an existing, readable directory.
  std::optional<std::filesystem::path> hostFolder(std::string_view path) const;
  // The host path of a file: its folder as hostFolder finds it, its name as the host spells it
  // when the file exists, else as written (a file about to be made).
  std::optional<std::filesystem::path> hostFile(std::string_view path) const;
  // Where a host folder is on the drives: its letter and directory ("\" or "\A\B").
  std::optional<std::pair<char, std::string>> locate(const std::filesystem::path& folder) const;

  // The names of the regular files that the last name of the path matches (wildcards as DOS
  // matched them), in name order. Folders never match. nullopt when the folder part fails.
  std::optional<std::vector<std::string>> findFiles(std::string_view pattern) const;
  // 0 = the current drive.
  std::optional<DiskSpace> diskSpace(char letter) const;

 private:
  struct Place {
    char drive = 0;
    std::vector<std::string> names;  // host spelling
  };

  char driveOrCurrent(char letter) const { return letter ? driveLetter(letter) : current_; }
  std::optional<Place> resolve(const DosPath& path) const;
  std::filesystem::path hostPath(const Place& place) const;
  void refreshCurrentFolder();

  DriveTable drives_;
  printer::PrinterPorts printers_;
  char current_ = 'C';
  std::array<std::vector<std::string>, 26> directories_;  // per drive, host spelling
  std::filesystem::path currentFolder_;
};

}  // namespace vant::pc::dos
