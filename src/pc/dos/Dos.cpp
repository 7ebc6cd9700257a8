/*
 * Maps DOS paths onto host folders. Each drive letter stands for a host folder from the
 * DriveTable, and each drive keeps its own current directory as a list of host entry names in
 * directories_, indexed by letter minus 'A'. resolve turns a parsed DOS path into a Place,
 * checking each name against the host; hostPath joins a Place onto the drive's folder. Each change
 * of drive or directory ends in refreshCurrentFolder, which keeps currentFolder_ in step.
 */
#include "pc/dos/Dos.h"

#include <algorithm>
#include <system_error>

#include "pc/dos/Wildcard.h"

namespace vant::pc::dos {
namespace {

// The names {"GAMES", "DOOM"} give "\GAMES\DOOM"; no names give the root "\".
std::string joined(const std::vector<std::string>& names) {
  std::string text;
  for (const std::string& name : names) text += '\\' + name;
  return text.empty() ? "\\" : text;
}

// Links resolved as far as the folder exists, so that two spellings of one folder compare equal.
std::filesystem::path comparable(const std::filesystem::path& folder) {
  std::error_code error;
  std::filesystem::path path =
      std::filesystem::weakly_canonical(std::filesystem::absolute(folder, error), error);
  // When the folder cannot be made absolute or resolved, its lexical form is compared instead.
  return error ? folder.lexically_normal() : path;
}

// The names of folder below root, or nullopt when root does not hold it.
std::optional<std::vector<std::string>> namesBelow(const std::filesystem::path& root,
                                                   const std::filesystem::path& folder) {
  const std::filesystem::path below = folder.lexically_relative(root);
  // Empty when no relative path can be formed, and a leading ".." lies outside root. For root
  // /home/u, the folder /home/u/games gives {"games"}, and /home/u itself gives "", which yields
  // no names.
  if (below.empty() || *below.begin() == "..") return std::nullopt;
  std::vector<std::string> names;
  for (const auto& part : below) {
    const std::string name = part.string();
    if (name.empty() || name == ".") continue;
    if (name.find('\\') != std::string::npos) return std::nullopt;  // no DOS path can name it
    names.push_back(name);
  }
  return names;
}

}  // namespace

Dos::Dos(DriveTable drives, const std::filesystem::path& startFolder) : drives_(std::move(drives)) {
  if (enterHostFolder(startFolder)) return;
  // Else the root of the first drive from C:, as DOS started on the first hard disk.
  for (char l : std::string_view("CDEFGHIJKLMNOPQRSTUVWXYZAB")) {
    if (drives_.has(l)) {
      current_ = l;
      break;
    }
  }
  refreshCurrentFolder();
}

Dos Dos::rootedAt(const std::filesystem::path& folder) {
  DriveTable table;
  table.assign('C', folder);
  return Dos(std::move(table), folder);
}

bool Dos::selectDrive(char letter) {
  if (!drives_.has(letter)) return false;
  current_ = driveLetter(letter);
  refreshCurrentFolder();
  return true;
}

std::optional<std::string> Dos::currentDirectory(char letter) const {
  const char drive = driveOrCurrent(letter);
  if (!drives_.has(drive)) return std::nullopt;
  return joined(directories_[drive - 'A']);
}

bool Dos::changeDirectory(std::string_view path) {
  const DosPath parsed = DosPath::parse(path);
  // An empty path, or a drive alone with no root and no names, names no folder to enter and is
  // refused.
  if (path.empty() || (parsed.drive && !parsed.fromRoot && parsed.names.empty())) return false;
  const std::optional<Place> place = resolve(parsed);
  if (!place || !canReadFolder(hostPath(*place))) return false;
  // Only the resolved drive's directory changes: CD D:\GAMES typed on C: leaves C: the current
  // drive.
  directories_[place->drive - 'A'] = place->names;
  refreshCurrentFolder();
  return true;
}

bool Dos::enterHostFolder(const std::filesystem::path& folder) {
  const auto where = locate(folder);
  if (!where) return false;
  current_ = where->first;
  // locate gives the names joined as a DOS path; parsing that path again gives them back as a
  // list.
  directories_[current_ - 'A'] = DosPath::parse(where->second).names;
  refreshCurrentFolder();
  return true;
}

bool Dos::driveReady(char letter) const {
  const char drive = driveOrCurrent(letter);
  return drives_.has(drive) && canReadFolder(hostPath({drive, directories_[drive - 'A']}));
}

std::optional<std::filesystem::path> Dos::hostFolder(std::string_view path) const {
  const std::optional<Place> place = resolve(DosPath::parse(path));
  if (!place) return std::nullopt;
  std::filesystem::path folder = hostPath(*place);
  if (!canReadFolder(folder)) return std::nullopt;
  return folder;
}

std::optional<std::filesystem::path> Dos::hostFile(std::string_view path) const {
  DosPath parsed = DosPath::parse(path);
  if (parsed.names.empty()) return std::nullopt;
  const std::string name = parsed.names.back();
  if (name == "." || name == "..") return std::nullopt;
  parsed.names.pop_back();
  // The file's folder is resolved without its last name, which is then looked up in that folder.
  // When no entry matches, the name keeps its typed spelling, so the path can name a file that
  // does not exist yet.
  const std::optional<Place> place = resolve(parsed);
  if (!place) return std::nullopt;
  const std::filesystem::path folder = hostPath(*place);
  return folder / findEntry(folder, name).value_or(name);
}

std::optional<std::pair<char, std::string>> Dos::locate(const std::filesystem::path& folder) const {
  const std::filesystem::path wanted = comparable(folder);
  std::optional<std::pair<char, std::vector<std::string>>> best;
  for (char l = 'A'; l <= 'Z'; ++l) {
    const std::filesystem::path* root = drives_.folder(l);
    if (!root) continue;
    // Fewer names below the root means a deeper drive folder; on a tie the earlier letter stays.
    auto names = namesBelow(comparable(*root), wanted);
    // The deepest drive folder wins: C: = the home folder before D: = /.
    if (names && (!best || names->size() < best->second.size())) best.emplace(l, std::move(*names));
  }
  if (!best) return std::nullopt;
  return std::pair{best->first, joined(best->second)};
}

std::optional<std::vector<std::string>> Dos::findFiles(std::string_view pattern) const {
  DosPath parsed = DosPath::parse(pattern);
  const bool endsInSeparator =
      !pattern.empty() && (pattern.back() == '\\' || pattern.back() == '/');
  // A pattern that ends in a separator, such as "C:\GAMES\", has no name part and gives nullopt
  // rather than a listing.
  if (parsed.names.empty() || endsInSeparator) return std::nullopt;
  const std::string namePattern = parsed.names.back();
  parsed.names.pop_back();
  const std::optional<Place> place = resolve(parsed);
  if (!place) return std::nullopt;
  std::optional<std::vector<std::string>> names = fileNames(hostPath(*place));
  if (!names) return std::nullopt;
  // Host names that hold a backslash are dropped, as no DOS path could name them.
  std::erase_if(*names, [&](const std::string& name) {
    return name.find('\\') != std::string::npos || !matchesDosPattern(namePattern, name);
  });
  return names;
}

std::optional<DiskSpace> Dos::diskSpace(char letter) const {
  const std::filesystem::path* root = drives_.folder(driveOrCurrent(letter));
  if (!root || !canReadFolder(*root)) return std::nullopt;
  return dos::diskSpace(*root);
}

std::optional<Dos::Place> Dos::resolve(const DosPath& path) const {
  Place place{path.drive ? path.drive : current_, {}};
  if (!drives_.has(place.drive)) return std::nullopt;
  // A path that does not start at the root begins at that drive's own current directory, not at
  // the current drive's.
  if (!path.fromRoot) place.names = directories_[place.drive - 'A'];
  for (const std::string& name : path.names) {
    if (name == ".") continue;
    if (name == "..") {
      if (place.names.empty()) return std::nullopt;  // the root has no parent
      place.names.pop_back();
      continue;
    }
    const std::filesystem::path folder = hostPath(place);
    // Each name is matched through findEntry against the folder reached so far, and the entry's
    // own name is kept, so later steps use the host's spelling. A match that is not a folder ends
    // the walk with nullopt.
    std::optional<std::string> entry = findEntry(folder, name);
    if (!entry || entryKind(folder / *entry) != EntryKind::Folder) return std::nullopt;
    place.names.push_back(std::move(*entry));
  }
  return place;
}

std::filesystem::path Dos::hostPath(const Place& place) const {
  // Requires a drive the table has; every caller here has checked it through resolve or has().
  std::filesystem::path path = *drives_.folder(place.drive);
  for (const std::string& name : place.names) path /= name;
  return path;
}

void Dos::refreshCurrentFolder() {
  currentFolder_ = drives_.has(current_) ? hostPath({current_, directories_[current_ - 'A']})
                                         : std::filesystem::path();
}

}  // namespace vant::pc::dos
