/*
 * Builds the starting page. Each add call fills the next line, in a fixed order, with home as
 * drive and folder, and only programs that commandExists finds get a line. The graphical ones end
 * in " &" so they run detached.
 */
#include "launcher/FirstPage.h"

#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>

#include "pc/printer/PrinterPort.h"

namespace vant::launcher {
namespace {

// Returns the first installed command in the order given, so each list is a preference order.
std::optional<std::string> firstInstalled(std::initializer_list<const char*> commands) {
  for (const char* command : commands) {
    if (pc::printer::commandExists(command)) return command;
  }
  return std::nullopt;
}

// Uses the file name of $SHELL, so /bin/bash gives bash. Falls back to sh when SHELL is unset,
// empty or names no installed command.
std::string loginShell() {
  if (const char* shell = std::getenv("SHELL"); shell && *shell) {
    const std::string name = std::filesystem::path(shell).filename().string();
    if (!name.empty() && pc::printer::commandExists(name)) return name;
  }
  return "sh";
}

}  // namespace

files::PageFile firstPage(const DosPlace& home) {
  files::PageFile page;
  page.pageTitle = "Linux";
  std::size_t next = 0;
  // At most six lines are added, one for each feature below.
  const auto add = [&](std::string title, std::string command) {
    files::AppLine& line = page.lines[next++];
    line.title = std::move(title);
    line.drive = home.drive;
    line.directory = home.directory;
    line.runFile = std::move(command);
    line.accessCode = "N";  // run as a child of the menu, which comes back when it ends
  };
  const std::string shell = loginShell();
  add("Shell (" + shell + ")", shell);
  if (firstInstalled({"mc"})) add("Midnight Commander", "mc");
  // Programs with windows of their own start detached: the menu is back at once, and they stay
  // when the menu ends.
  if (const auto files =
          firstInstalled({"nautilus", "thunar", "pcmanfm", "dolphin", "nemo", "caja"})) {
    add("File Manager", *files + " &");
  } else if (firstInstalled({"xdg-open"})) {
    add("File Manager", "xdg-open . &");
  }
  if (const auto browser = firstInstalled(
          {"x-www-browser", "firefox", "firefox-esr", "chromium", "google-chrome"})) {
    add("Web Browser", *browser + " &");
  }
  if (const auto editor = firstInstalled({"nano", "vim", "vi"}))
    add("Text Editor (" + *editor + ")", *editor);
  if (const auto viewer = firstInstalled({"htop", "top"}))
    add("Processes (" + *viewer + ")", *viewer);
  return page;
}

}  // namespace vant::launcher
