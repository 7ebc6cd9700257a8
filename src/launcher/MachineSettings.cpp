/*
 * Turns vant's settings and the --drive options into the drive table and the printer ports, and
 * collects the warnings that do not stop the run. The drive table starts from defaults, then
 * applies the settings' drive lines in file order and then the options, so a later line wins. For
 * example, "drive.D = /mnt" followed by --drive D=none leaves no D:.
 */
#include "launcher/MachineSettings.h"

namespace vant::launcher {
namespace {

// "~" and "~/..." are the home folder; anything else must be absolute. nullopt when it is not.
std::optional<std::filesystem::path> hostPathOf(const std::string& text,
                                                const std::filesystem::path& home) {
  // "~/dos" gives home/"dos"; "~user" is not absolute and gives nullopt.
  if (text == "~") return home;
  if (text.starts_with("~/")) return home / text.substr(2);
  const std::filesystem::path path(text);
  if (!path.is_absolute()) return std::nullopt;
  return path.lexically_normal();
}

bool knownKey(const std::string& key) {
  // Keys arrive lower-cased from Settings::parse. Any "drive." key counts as known here, and
  // driveTable rejects a bad letter as an error.
  return key.starts_with("drive.") || key == "lpt1" || key == "lpt2" || key == "lpt3";
}

}  // namespace

std::optional<pc::dos::DriveTable> driveTable(const Settings& settings,
                                              const std::vector<DriveOption>& options,
                                              const std::filesystem::path& home,
                                              std::string& error) {
  pc::dos::DriveTable table;
  table.assign('C', home);
  table.assign('D', "/");
  for (const Settings::Entry& entry : settings.entries()) {
    if (!entry.key.starts_with("drive.")) continue;
    // The text after "drive.": "drive.c" gives "c", and "drive.cd" fails the one-letter test
    // below.
    const std::string letter = entry.key.substr(6);
    const std::string where = "settings line " + std::to_string(entry.line);
    if (letter.size() != 1 || !pc::dos::driveLetter(letter[0])) {
      error = where + ": \"" + entry.key + "\" names no drive letter";
      return std::nullopt;
    }
    // An empty value and "none" both remove the drive.
    if (entry.value.empty() || entry.value == "none") {
      table.remove(letter[0]);
      continue;
    }
    const auto folder = hostPathOf(entry.value, home);
    if (!folder) {
      error = where + ": the folder of drive " + letter + " must be absolute or start with ~/";
      return std::nullopt;
    }
    table.assign(letter[0], *folder);
  }
  for (const DriveOption& option : options) {
    // A --drive folder may be relative and is made absolute against the current directory. Whether
    // it exists is only warned of, by missingDriveFolders.
    if (option.folder == "none") {
      table.remove(option.letter);
      continue;
    }
    std::error_code ignored;
    table.assign(option.letter,
                 std::filesystem::absolute(option.folder, ignored).lexically_normal());
  }
  // C: can be gone through "drive.C = none" or --drive C=none.
  if (!table.has('C')) {
    error = "there must be a drive C:";
    return std::nullopt;
  }
  if (const auto gap = table.gapAfterC()) {
    error =
        std::string("drive ") + *gap + ": is missing; drives must follow on from C: without a gap";
    return std::nullopt;
  }
  return table;
}

std::optional<pc::printer::PrinterPorts> printerPorts(const Settings& settings,
                                                      const std::filesystem::path& home,
                                                      std::string& error) {
  using pc::printer::PrinterPort;
  pc::printer::PrinterPorts ports;
  // The system default is used only when no lpt1 line exists at all. "lpt1 =" leaves the port
  // empty through the loop below.
  if (!settings.value("lpt1")) *ports.port(1) = PrinterPort::systemDefault();
  for (int n = 1; n <= 3; ++n) {
    const auto value = settings.value("lpt" + std::to_string(n));
    if (!value) continue;
    PrinterPort& port = *ports.port(n);
    if (value->empty() || *value == "none") {
      port = PrinterPort();
    } else if (value->starts_with("file:")) {
      const auto file = hostPathOf(value->substr(5), home);
      if (!file) {
        error =
            "settings: the file of lpt" + std::to_string(n) + " must be absolute or start with ~/";
        return std::nullopt;
      }
      port = PrinterPort::file(*file);
    } else {
      // Any other text is a command line, such as "lp -d office".
      port = PrinterPort::command(*value);
    }
  }
  return ports;
}

std::vector<std::string> unknownSettings(const Settings& settings,
                                         const std::filesystem::path& file) {
  std::vector<std::string> warnings;
  for (const Settings::Entry& entry : settings.entries()) {
    if (knownKey(entry.key)) continue;
    warnings.push_back(file.string() + ", line " + std::to_string(entry.line) + ": unknown key \"" +
                       entry.key + "\", ignored");
  }
  return warnings;
}

std::vector<std::string> missingDriveFolders(const std::vector<DriveOption>& options) {
  std::vector<std::string> warnings;
  for (const DriveOption& option : options) {
    std::error_code ec;
    // A path that cannot be checked, with ec set, counts as missing.
    if (option.folder == "none" || std::filesystem::is_directory(option.folder, ec)) continue;
    warnings.push_back("--drive " + std::string(1, option.letter) + "=" + option.folder.string() +
                       ": no such folder");
  }
  return warnings;
}

}  // namespace vant::launcher
