/*
 * Two command-line actions that work on the installation's files without starting the PC. runCheck
 * resolves the installation folder and prints each problem that checkDataFiles finds.
 * runDesktopImport sets up the machine, reports its warnings, and then either stops because the
 * installation is new or maps the host home folder to a DOS place and hands over to importDesktop.
 */
#include "launcher/DataCommands.h"

#include <cstdlib>
#include <ostream>

#include "common/files/DataFileCheck.h"
#include "launcher/DesktopImportCommand.h"
#include "launcher/Installation.h"
#include "launcher/Machine.h"

namespace vant::launcher {

namespace fs = std::filesystem;

int runCheck(const Options& options, std::ostream& out, std::ostream& err) {
  std::error_code ec;
  // An error from fs::absolute leaves the path empty, which then fails the directory test and is
  // reported as no installation.
  const fs::path dir =
      fs::absolute(options.installDir.value_or(defaultInstallDir()), ec).lexically_normal();
  if (!fs::is_directory(dir, ec)) {
    err << "vant: no installation at " << dir.string() << '\n';
    return 1;
  }
  const auto problems = files::checkDataFiles(dir);
  for (const files::FileProblem& problem : problems) {
    out << (dir / problem.file).string() << ':' << problem.line << ": " << problem.text << '\n';
  }
  // Exit status 1 when at least one problem was found.
  return problems.empty() ? 0 : 1;
}

int runDesktopImport(const Options& options, std::ostream& out, std::ostream& err) {
  std::string error;
  auto machine = setUpMachine(options, error);
  if (!machine) {
    err << "vant: " << error << '\n';
    // A failed machine setup gives status 2, which tells it apart from the 1 of a failed check.
    return 2;
  }
  for (const std::string& warning : machine->warnings) err << "vant: " << warning << '\n';
  // A newly made installation with neither a category nor a page asked for imports nothing.
  if (machine->newInstallation && !options.importCategory && !options.importPage) {
    out << "The new installation " << machine->installDir.string()
        << " holds the desktop's applications already.\n";
    return 0;
  }
  const char* home = std::getenv("HOME");
  // HOME unset or empty falls back to the root. A located place becomes its drive letter with a
  // colon and its path without the first character, and a place that cannot be located becomes the
  // root of C:.
  const auto where = machine->dos.locate(home && *home ? fs::path(home) : fs::path("/"));
  const DosPlace homePlace = where
                                 ? DosPlace{std::string{where->first, ':'}, where->second.substr(1)}
                                 : DosPlace{"C:", ""};
  return importDesktop(machine->installDir, hostImportRules(machine->dos, homePlace),
                       {options.importCategory, options.importPage}, out, err);
}

}  // namespace vant::launcher
