#include "common/forms/PickListEntries.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include "common/files/PageFile.h"
#include "common/files/TreePicture.h"
#include "common/machine/DosServices.h"
#include "pc/dos/DataFile.h"
#include "pc/text/Ascii.h"

namespace vant {
namespace {

constexpr std::size_t kLineEntryLength = 33;
constexpr std::size_t kFileNameField = 12;

PickEntries lineEntries(pc::VirtualPc& pc) {
  // A page not written yet still has its 20 lines to fill in.
  const auto page = files::readPageForPickList(pc.currentDir());
  PickEntries entries(files::kLinesPerPage);
  for (int n = 1; n <= files::kLinesPerPage; ++n) {
    entries.fill(lineEntry(n, page ? std::string_view(page->lines[n - 1].title) : ""));
  }
  return entries;
}

PickEntries driveEntries(pc::VirtualPc& pc) {
  const int last = LASTDRIVE(pc);
  const auto valid = [&](int letter) {
    const char text = static_cast<char>(letter);
    return DRIVEVALID(pc, std::string_view(&text, 1));
  };
  int count = 0;
  for (int letter = 'A'; letter <= last; ++letter) count += valid(letter);
  PickEntries entries(count);
  for (int letter = 'A'; letter <= last; ++letter) {
    if (valid(letter)) entries.fill(std::string(1, static_cast<char>(letter)) + " Drive");
  }
  return entries;
}

bool fitsTreeList(const std::filesystem::path& file) {
  const pc::dos::DataFile in(file);
  if (!in.isOpen()) return false;
  if (in.size() <= files::kTreeListBytes) return true;
  pc::dos::reportDataFile(
      file, "larger than " + std::to_string(files::kTreeListBytes) + " bytes, not read");
  return false;
}

// Fills entries with the lines of the file up to its end or its first empty line. A line ends
// at CR LF, a lone CR or a lone LF; the number of entries is still the count of carriage
// returns that the caller took, so a list with host line ends shows its first line only.
bool fillWithLines(const std::filesystem::path& file, PickEntries& entries) {
  pc::dos::DataFile in(file);
  if (!in.isOpen()) return false;
  const auto most = static_cast<std::uintmax_t>(entries.count()) * PickEntries::kLongestEntry;
  entries.reserveText(static_cast<std::size_t>(std::min<std::uintmax_t>(in.size(), most)));
  std::vector<char> buffer(64 * 1024);
  std::string line;
  bool afterCr = false;
  std::size_t read = 0;
  for (;;) {
    const long n = in.read(buffer.data(), buffer.size());
    if (n < 0) return false;
    if (n == 0) break;
    // The bound holds for a file that grows while it is read, too.
    read += static_cast<std::size_t>(n);
    if (read > files::kTreeListBytes) break;
    const std::string_view chunk(buffer.data(), static_cast<std::size_t>(n));
    for (const char c : chunk) {
      if (c == '\n' && afterCr) {
        afterCr = false;
        continue;
      }
      afterCr = c == '\r';
      if (c != '\r' && c != '\n') {
        if (line.size() < PickEntries::kLongestEntry) line.push_back(c);
        continue;
      }
      if (line.empty() || !entries.fill(line)) return true;
      line.clear();
    }
  }
  if (!line.empty()) entries.fill(line);
  return true;
}

PickEntries directoryEntries(pc::VirtualPc& pc, std::string_view path) {
  if (path.empty() || !DRIVEREADY(pc, path)) return {};
  const std::string drive{ascii::upper(path[0]), ':'};
  std::string_view listFile = "CDIRTREE.001";
  if (drive != "C:") {
    listFile = "DIRFILE1.DAT";
    pc.runCommand("ORVLTREE " + drive + std::string(listFile));
  }
  const auto file = pc.dos().hostFile(listFile);
  // Checked before the count, which would read a file of any size to its end.
  if (!file || !fitsTreeList(*file)) return {};
  const int count = LINECOUNT(pc, listFile);
  if (count <= 0) return {};
  PickEntries entries(count);
  if (!file || !fillWithLines(*file, entries)) return {};
  return entries;
}

PickEntries fileEntries(pc::VirtualPc& pc, std::string_view path) {
  if (path.empty() || !DRIVEREADY(pc, path)) return {};
  const std::string pattern = std::string(path) + "\\*.*";
  const int count = FILECOUNT(pc, pattern);
  if (count <= 0) return {};
  std::vector<std::string> names(static_cast<std::size_t>(count) + 1,
                                 std::string(kFileNameField, ' '));
  names[0] = pattern;
  FILENAMES(pc, names);
  PickEntries entries(count);
  // The names come padded to the 8.3 width; a host name is shown and returned as it is.
  for (int n = 1; n <= count; ++n) entries.fill(ascii::trimmedRight(names[n], " "));
  return entries;
}

bool isDosProgram(std::string_view name) {
  if (name.size() < 4) return false;
  const std::string_view extension = name.substr(name.size() - 4);
  return ascii::equalsIgnoringCase(extension, ".EXE") ||
         ascii::equalsIgnoringCase(extension, ".COM") ||
         ascii::equalsIgnoringCase(extension, ".BAT");
}

}  // namespace

PickEntries buildPickEntries(pc::VirtualPc& pc, PickMode mode, std::string_view path) {
  switch (mode) {
    case PickMode::Lines:
      return lineEntries(pc);
    case PickMode::Drives:
      return driveEntries(pc);
    case PickMode::Directories:
      return directoryEntries(pc, path);
    case PickMode::Files:
      return fileEntries(pc, path);
  }
  return {};
}

std::string_view pickCaption(PickMode mode) {
  switch (mode) {
    case PickMode::Lines:
      return "Select Line To Add/Edit/Delete";
    case PickMode::Drives:
      return "Drives";
    case PickMode::Directories:
      return "Directory List";
    case PickMode::Files:
      return "File List";
  }
  return {};
}

std::string pickedResult(PickMode mode, std::string_view entry) {
  switch (mode) {
    case PickMode::Lines: {
      const auto first = entry.find_first_not_of(' ');
      return first == std::string_view::npos ? "" : std::string(entry.substr(first));
    }
    case PickMode::Drives:
      return std::string(entry.substr(0, 1));
    case PickMode::Directories:
      // Without "C:\": the path below the root.
      return entry.size() < 3 ? "" : std::string(entry.substr(3));
    case PickMode::Files: {
      // A DOS program is named without its extension; a host program only runs by its whole
      // name (script.sh, firefox).
      const std::string_view name = ascii::trimmedRight(entry, " ");
      return std::string(isDosProgram(name) ? name.substr(0, name.find('.')) : name);
    }
  }
  return {};
}

std::string lineEntry(int number, std::string_view title) {
  std::string entry = std::to_string(number);
  entry.resize(std::max<std::size_t>(entry.size(), 3), ' ');
  entry += title;
  if (entry.size() < kLineEntryLength) entry.resize(kLineEntryLength, '.');
  return entry;
}

}  // namespace vant
