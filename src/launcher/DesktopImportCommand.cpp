/*
 * Binds the import to the host. hostImportRules turns PATH lookups and the drive table of dos into
 * the programWord and placeOf rules that appLineOf consults. importDesktop runs the whole import
 * into an installation folder. The first page goes to request.page when one is given, and each
 * other page goes to the lowest page number without a title. Each placement is reported on out and
 * each failure on err.
 */
#include "launcher/DesktopImportCommand.h"

#include <unistd.h>

#include <cstdlib>
#include <ostream>

namespace vant::launcher {
namespace {

namespace fs = std::filesystem;

// A missing file or a directory gives false; only a regular file this process may execute counts.
bool isExecutable(const fs::path& file) {
  std::error_code ec;
  return fs::is_regular_file(file, ec) && ::access(file.c_str(), X_OK) == 0;
}

// Searches PATH in order and takes the first hit, searching /usr/bin then /bin when PATH is unset.
// Empty entries are skipped, so they never stand for the current folder.
std::optional<fs::path> onPath(const std::string& name) {
  const char* path = std::getenv("PATH");
  std::string_view folders = path ? path : "/usr/bin:/bin";
  while (!folders.empty()) {
    const auto colon = folders.find(':');
    const std::string_view folder = folders.substr(0, colon);
    folders.remove_prefix(colon == std::string_view::npos ? folders.size() : colon + 1);
    if (folder.empty()) continue;
    fs::path candidate = fs::path(folder) / name;
    if (isExecutable(candidate)) return candidate;
  }
  return std::nullopt;
}

// A command word ends at these, and quotes or pipes would make it something else.
bool usableWord(std::string_view word) {
  return !word.empty() && word.find_first_of(" \t/,;=+\"'^|<>&") == std::string_view::npos;
}

// A bare name stays as it is when PATH finds it. An absolute path shrinks to its file name when
// the PATH hit for that name is the same file. Otherwise it is named by drive: a tool whose folder
// dos.locate gives as D and \BIN becomes D:\BIN\tool. A relative path with a slash gives nullopt.
std::optional<std::string> programWord(const std::string& program, const pc::dos::Dos& dos) {
  if (program.find('/') == std::string::npos) {
    if (!usableWord(program) || !onPath(program)) return std::nullopt;
    return program;
  }
  const fs::path file(program);
  if (!file.is_absolute() || !isExecutable(file)) return std::nullopt;
  const std::string name = file.filename().string();
  std::error_code ec;
  if (const auto found = onPath(name);
      found && usableWord(name) && fs::equivalent(*found, file, ec))
    return name;
  const auto where = dos.locate(file.parent_path());
  if (!where) return std::nullopt;
  std::string word{where->first, ':'};
  word += where->second == "\\" ? "\\" : where->second + "\\";
  word += name;
  // The located directory is checked here as well, since a space or quote in it would split or
  // break the command.
  if (word.find_first_of(" \t/,;=+\"'^|<>&") != std::string::npos) return std::nullopt;
  return word;
}

std::optional<DosPlace> placeOf(const pc::dos::Dos& dos, const fs::path& folder) {
  std::error_code ec;
  if (!folder.is_absolute() || !fs::is_directory(folder, ec)) return std::nullopt;
  const auto where = dos.locate(folder);
  if (!where) return std::nullopt;
  // Drops the first character of the located directory, the backslash: D and \BIN give {"D:",
  // "BIN"}, and the root gives an empty directory.
  return DosPlace{std::string{where->first, ':'}, where->second.substr(1)};
}

std::string applicationCount(int count) {
  return std::to_string(count) + (count == 1 ? " application" : " applications");
}

}  // namespace

ImportRules hostImportRules(const pc::dos::Dos& dos, const DosPlace& home) {
  return {currentDesktops(),
          [&dos](const std::string& program) { return programWord(program, dos); },
          [&dos](const fs::path& folder) { return placeOf(dos, folder); }, home};
}

std::vector<files::PageFile> desktopPagesForInstallation(const ImportRules& rules) {
  std::vector<files::PageFile> pages;
  for (ImportedPage& page : desktopPages(installedEntries(applicationFolders()), rules)) {
    pages.push_back(std::move(page.page));
  }
  return pages;
}

int importDesktop(const fs::path& dir, const ImportRules& rules, const ImportRequest& request,
                  std::ostream& out, std::ostream& err) {
  std::optional<std::string_view> category;
  if (request.category) {
    category = categoryTitleFor(*request.category);
    if (!category) {
      err << "vant: no such category: " << *request.category
          << " (Internet, Office, Graphics, Multimedia, Development, Education, Science, Games,"
             " System, Settings, Utilities, Other)\n";
      return 2;
    }
  }
  const auto pages = desktopPages(installedEntries(applicationFolders()), rules, category);
  if (pages.empty()) {
    out << "No applications found" << (category ? " in " + std::string(*category) : "") << ".\n";
    return 0;
  }
  const auto titles = files::readPageTitles(dir);
  // Indexed by page number from 1, with slot 0 unused. A page counts as taken when it has a title.
  std::vector<bool> taken(files::kPageCount + 1, false);
  for (int n = 1; n <= files::kPageCount; ++n) taken[n] = titles[n - 1].has_value();
  int status = 0;
  for (std::size_t i = 0; i < pages.size(); ++i) {
    int target = 0;
    // Only the first page may go to request.page, and it is written there even over a titled page.
    if (i == 0 && request.page) {
      target = *request.page;
    } else {
      for (int n = 1; n <= files::kPageCount && !target; ++n) {
        if (!taken[n]) target = n;
      }
    }
    const ImportedPage& page = pages[i];
    if (!target) {
      err << "vant: no untitled page is left for " << page.category << '\n';
      status = 1;
      continue;
    }
    // A failed write leaves the target untaken, so the next page tries the same number.
    if (!files::writePageFile(dir, target, page.page)) {
      err << "vant: cannot write " << (dir / files::pageFileName(target)).string() << '\n';
      status = 1;
      continue;
    }
    // Marked after the write so that later pages pass it by, also when it was request.page.
    taken[target] = true;
    out << "Page " << target << ": " << page.category << ", " << applicationCount(page.lineCount);
    if (page.leftOut > 0) out << " (" << page.leftOut << " more left out: a page holds 20)";
    out << '\n';
  }
  return status;
}

}  // namespace vant::launcher
