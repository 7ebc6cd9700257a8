#pragma once
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/files/PageFile.h"
#include "launcher/DesktopEntry.h"
#include "launcher/Installation.h"

namespace vant::launcher {

// The applications folders of the desktop, most important first: $XDG_DATA_HOME (or
// ~/.local/share), then each of $XDG_DATA_DIRS (or /usr/local/share:/usr/share), each with
// "applications" appended.
std::vector<std::filesystem::path> applicationFolders();

// $XDG_CURRENT_DESKTOP split at its colons.
std::vector<std::string> currentDesktops();

// Every desktop entry of the folders (and their subfolders) by its desktop file ID: the first
// folder that holds an ID wins, so a user's own Hidden=true copy hides the system's entry.
std::vector<DesktopEntry> installedEntries(const std::vector<std::filesystem::path>& folders);

// What the import asks of the machine it runs on.
struct ImportRules {
  std::vector<std::string> desktops;  // as currentDesktops gives them
  // The word a command line starts program (argv[0] of Exec, or TryExec) by; nullopt when it
  // is not installed or has no word the command line can name it by.
  std::function<std::optional<std::string>(const std::string& program)> programWord;
  // Where a host folder (the entry's Path) is on the drives; nullopt when no drive holds it.
  std::function<std::optional<DosPlace>(const std::filesystem::path& folder)> placeOf;
  DosPlace home;  // where applications run that name no folder of their own
};

// One page of applications of a main category.
struct ImportedPage {
  std::string category;  // its page title
  files::PageFile page;
  int lineCount = 0;
  int leftOut = 0;  // found for the category but past the page's 20 lines
};

// The application line of an entry the menu shows, or nullopt when it is hidden, meant for
// other desktops, not installed, or its command cannot be put on a line. Graphical programs
// are started detached (" &" ends the run file); terminal ones run on the text screen.
std::optional<files::AppLine> appLineOf(const DesktopEntry& entry, const ImportRules& rules);

// The page title of an entry's first main category; "Other" when it names none.
std::string_view categoryTitleOf(const DesktopEntry& entry);
// The page title that a name given by the user (a title or a category: "Network") stands for.
std::optional<std::string_view> categoryTitleFor(std::string_view name);

// A page for each main category that has applications, in a fixed order, each sorted by title
// and cut to 20 lines. With onlyCategory, that category's page alone.
std::vector<ImportedPage> desktopPages(const std::vector<DesktopEntry>& entries,
                                       const ImportRules& rules,
                                       std::optional<std::string_view> onlyCategory = {});

}  // namespace vant::launcher
