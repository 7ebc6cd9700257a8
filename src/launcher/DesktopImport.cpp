/*
 * Turns the desktop's installed .desktop entries into menu pages. installedEntries walks the
 * application folders and parses each desktop file ID once. appLineOf filters an entry and
 * converts its name to a PC title and its Exec words to a run file. desktopPages groups the lines
 * that survive under the fixed main categories, sorts each group by title and cuts it to a page.
 * Only applicationFolders and currentDesktops read the environment; everything else about the
 * machine comes through ImportRules, whose programWord both tests TryExec and names the program of
 * the run file.
 */
#include "launcher/DesktopImport.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <map>

#include "pc/dos/DataFile.h"
#include "pc/text/Ascii.h"
#include "pc/video/Cp437.h"

namespace vant::launcher {
namespace {

namespace fs = std::filesystem;

// Byte limits of a page line. Each PC character is one byte, so pcTitle counts output bytes
// against kTitleLength, and appLineOf drops any run file longer than kRunFileLength.
constexpr std::size_t kTitleLength = 30;
constexpr std::size_t kRunFileLength = 60;
// A desktop file larger than this is no desktop file.
constexpr std::uintmax_t kEntryFileLimit = 1 << 20;

// A page of the import: its title and up to three Categories values that send an entry to it.
// Unused slots are empty, so lookups must skip empty names, or an entry with an empty category
// would match them.
struct MainCategory {
  std::string_view title;
  std::array<std::string_view, 3> names;  // as Categories spells them; "" pads
};

// The pages in the order they are made, by the main categories of the desktop menu.
constexpr std::array<MainCategory, 12> kCategories{{
    {"Internet", {"Network"}},
    {"Office", {"Office"}},
    {"Graphics", {"Graphics"}},
    {"Multimedia", {"AudioVideo", "Audio", "Video"}},
    {"Development", {"Development"}},
    {"Education", {"Education"}},
    {"Science", {"Science"}},
    {"Games", {"Game"}},
    {"System", {"System"}},
    {"Settings", {"Settings"}},
    {"Utilities", {"Utility"}},
    {"Other", {}},
}};

// Splits on separator and drops empty parts, so "a::b:" gives {"a","b"} and an empty text gives
// nothing. applicationFolders relies on this when it reads dir.front() without testing for an
// empty dir.
std::vector<std::string> splitAt(std::string_view text, char separator) {
  std::vector<std::string> parts;
  while (!text.empty()) {
    const auto end = text.find(separator);
    if (end != 0) parts.emplace_back(text.substr(0, end));
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return parts;
}

// An unset variable reads as "", the same as one set to empty.
std::string environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

std::optional<std::string> fileText(const fs::path& file) {
  return pc::dos::readDataFile(file, kEntryFileLimit);
}

// True when any string is in both lists, and false whenever either list is empty. That is why
// appLineOf checks onlyShowIn for emptiness before it calls this.
bool intersects(const std::vector<std::string>& a, const std::vector<std::string>& b) {
  return std::any_of(a.begin(), a.end(), [&](const std::string& x) {
    return std::find(b.begin(), b.end(), x) != b.end();
  });
}

// The name in the PC character set: what has no glyph becomes "?", a double quote (which a
// quoted record cannot hold) an apostrophe; control characters go.
std::string pcTitle(std::string_view utf8) {
  std::string title;
  // Decodes UTF-8 by hand. The lead byte gives the sequence length and its payload bits, and each
  // continuation byte adds six more bits. The loop ends once the title holds kTitleLength bytes,
  // so a long name is cut, not rejected.
  for (std::size_t i = 0; i < utf8.size() && title.size() < kTitleLength;) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    const int length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    char32_t point = length == 1 ? lead : lead & (0x3F >> (length - 1));
    // A stray continuation byte used as a lead, or a sequence that runs past the end, is invalid.
    // It yields one '?' and skips only one byte. Example: "Café" ends in C3 A9, length 2, and
    // point = (0xC3 & 0x1F) << 6 | 0x29 = 0xE9.
    bool valid = lead < 0x80 || (lead >= 0xC0 && i + length <= utf8.size());
    for (int k = 1; valid && k < length; ++k) {
      const auto next = static_cast<unsigned char>(utf8[i + k]);
      valid = (next & 0xC0) == 0x80;
      point = (point << 6) | (next & 0x3F);
    }
    i += valid ? length : 1;
    if (!valid) {
      title += '?';
    } else if (point == '"') {
      title += '\'';
    } else if (point >= 0x20 && point != 0x7F) {
      const auto code = pc::unicodeToCp437(point);
      title += code ? static_cast<char>(*code) : '?';
    }
  }
  // A name made only of spaces or control characters ends up "", and appLineOf then drops the
  // entry.
  return std::string(ascii::trimmedRight(title));
}

// Characters that may stand in a word without quotes; any other character, such as a space, makes
// quotedArgument quote the word. Bytes from 0x80 up count as plain, so UTF-8 text stays unquoted.
bool plainWordCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
         static_cast<unsigned char>(c) >= 0x80 ||
         std::string_view("_@%+=:,./-").find(c) != std::string_view::npos;
}

// One argument as the command line's word splitter gives it back: plain, or in single quotes.
// The line's own parser knows no backslash, so a single quote inside is written as \^' (the
// caret keeps the parser from opening a quote, the backslash the word splitter). nullopt for
// what a page line cannot hold: a double quote or a control character.
std::optional<std::string> quotedArgument(std::string_view argument) {
  // An empty argument is never plain. It comes out as '' so that it still counts as a word.
  const bool plain =
      !argument.empty() && std::all_of(argument.begin(), argument.end(), plainWordCharacter);
  if (plain) return std::string(argument);
  std::string text = "'";
  for (char c : argument) {
    if (c == '"' || static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return std::nullopt;
    // Each ' closes the quote, adds \^' and opens the quote again: it's becomes 'it'\^''s'.
    if (c == '\'')
      text += "'\\^''";
    else
      text += c;
  }
  text += '\'';
  return text;
}

// The first Exec word is replaced by the word the rules give for that program, and each other word
// is appended after a space in quotedArgument's form. A single argument that cannot go on a line
// drops the whole command.
std::optional<std::string> runFileOf(const DesktopEntry& entry, const ImportRules& rules) {
  const auto words = execArguments(entry.exec);
  if (!words) return std::nullopt;
  auto command = rules.programWord((*words)[0]);
  if (!command) return std::nullopt;
  for (std::size_t i = 1; i < words->size(); ++i) {
    const auto argument = quotedArgument((*words)[i]);
    if (!argument) return std::nullopt;
    *command += ' ' + *argument;
  }
  // Graphical programs start detached: the menu is back while they run.
  if (!entry.terminal) *command += " &";
  return command;
}

}  // namespace

// A relative $XDG_DATA_HOME counts as unset and falls back to $HOME/.local/share. With no HOME
// either, the user folder is left out. Relative entries of $XDG_DATA_DIRS are skipped.
std::vector<fs::path> applicationFolders() {
  std::vector<fs::path> folders;
  std::string home = environment("XDG_DATA_HOME");
  if (home.empty() || home.front() != '/') {
    const std::string user = environment("HOME");
    home = user.empty() ? "" : user + "/.local/share";
  }
  if (!home.empty()) folders.push_back(fs::path(home) / "applications");
  std::string dirs = environment("XDG_DATA_DIRS");
  if (dirs.empty()) dirs = "/usr/local/share:/usr/share";
  for (const std::string& dir : splitAt(dirs, ':')) {
    if (dir.front() == '/') folders.push_back(fs::path(dir) / "applications");
  }
  return folders;
}

std::vector<std::string> currentDesktops() {
  return splitAt(environment("XDG_CURRENT_DESKTOP"), ':');
}

std::vector<DesktopEntry> installedEntries(const std::vector<fs::path>& folders) {
  // Keyed by desktop file ID, so entries come back sorted by ID, not grouped by folder.
  std::map<std::string, std::optional<DesktopEntry>> byId;
  for (const fs::path& folder : folders) {
    // A folder that is missing or unreadable sets ec and is skipped. An error part-way through
    // ends that folder's walk, keeping what was found so far.
    std::error_code ec;
    const auto options = fs::directory_options::skip_permission_denied;
    for (fs::recursive_directory_iterator it(folder, options, ec), end; !ec && it != end;
         it.increment(ec)) {
      const fs::path& file = it->path();
      if (file.extension() != ".desktop") continue;
      // The ID is the path below the folder with slashes made dashes: kde/foo.desktop becomes
      // kde-foo.desktop.
      std::string id = file.lexically_relative(folder).string();
      std::replace(id.begin(), id.end(), '/', '-');
      if (byId.contains(id)) continue;
      const auto text = fileText(file);
      // A file that cannot be read or parsed still claims its ID, as nullopt. The same ID in a
      // later folder is therefore never read, and that entry is left out.
      byId[id] = text ? parseDesktopEntry(*text) : std::nullopt;
    }
  }
  std::vector<DesktopEntry> entries;
  for (auto& [id, entry] : byId) {
    if (entry) entries.push_back(std::move(*entry));
  }
  return entries;
}

std::optional<files::AppLine> appLineOf(const DesktopEntry& entry, const ImportRules& rules) {
  if (entry.type != "Application" || entry.noDisplay || entry.hidden) return std::nullopt;
  if (!entry.onlyShowIn.empty() && !intersects(entry.onlyShowIn, rules.desktops))
    return std::nullopt;
  if (intersects(entry.notShowIn, rules.desktops)) return std::nullopt;
  // TryExec only asks whether rules.programWord finds the program; the word it returns is not
  // used.
  if (!entry.tryExec.empty() && !rules.programWord(entry.tryExec)) return std::nullopt;
  files::AppLine line;
  line.title = pcTitle(entry.name);
  if (line.title.empty()) return std::nullopt;
  const auto runFile = runFileOf(entry, rules);
  // A command cut short would start something else: a line too long is left out.
  if (!runFile || runFile->size() > kRunFileLength) return std::nullopt;
  line.runFile = *runFile;
  // A Path that no drive holds also falls back to home, rather than dropping the entry.
  const DosPlace place =
      entry.path.empty() ? rules.home : rules.placeOf(entry.path).value_or(rules.home);
  line.drive = place.drive;
  line.directory = place.directory;
  line.accessCode = "N";  // started by the menu itself, which comes back when it ends
  return line;
}

// The entry's own Categories order decides. For Categories=Utility;Game; the first match is
// Utility, so the entry goes to Utilities, even though Games comes earlier in kCategories.
std::string_view categoryTitleOf(const DesktopEntry& entry) {
  for (const std::string& name : entry.categories) {
    for (const MainCategory& category : kCategories) {
      if (std::find(category.names.begin(), category.names.end(), name) != category.names.end() &&
          !name.empty())
        return category.title;
    }
  }
  // Other has only empty names, so an entry reaches it only here.
  return kCategories.back().title;
}

// Matches a page title or one of its Categories names, ignoring ASCII case: "audio" and
// "multimedia" both give Multimedia. The returned view points into kCategories.
std::optional<std::string_view> categoryTitleFor(std::string_view name) {
  for (const MainCategory& category : kCategories) {
    if (ascii::equalsIgnoringCase(name, category.title)) return category.title;
    for (std::string_view known : category.names) {
      if (!known.empty() && ascii::equalsIgnoringCase(name, known)) return category.title;
    }
  }
  return std::nullopt;
}

std::vector<ImportedPage> desktopPages(const std::vector<DesktopEntry>& entries,
                                       const ImportRules& rules,
                                       std::optional<std::string_view> onlyCategory) {
  // Keys are views into kCategories. A category gets a key only when one of its entries yields a
  // line, so a category whose entries are all dropped makes no page.
  std::map<std::string_view, std::vector<files::AppLine>> byCategory;
  for (const DesktopEntry& entry : entries) {
    const std::string_view category = categoryTitleOf(entry);
    if (onlyCategory && category != *onlyCategory) continue;
    if (auto line = appLineOf(entry, rules)) byCategory[category].push_back(std::move(*line));
  }
  std::vector<ImportedPage> pages;
  // Pages follow the order of kCategories, not the map's alphabetical order.
  for (const MainCategory& category : kCategories) {
    auto found = byCategory.find(category.title);
    if (found == byCategory.end()) continue;
    std::vector<files::AppLine>& lines = found->second;
    // Titles are compared lower-cased. stable_sort keeps equal titles in the ID order that
    // installedEntries returned.
    std::stable_sort(lines.begin(), lines.end(), [](const auto& a, const auto& b) {
      return ascii::lowerCased(a.title) < ascii::lowerCased(b.title);
    });
    ImportedPage page;
    page.category = std::string(category.title);
    page.page.pageTitle = page.category;
    // Example: 27 lines give lineCount 20 and leftOut 7, and only the first 20 after sorting are
    // copied.
    page.lineCount = static_cast<int>(std::min<std::size_t>(lines.size(), files::kLinesPerPage));
    page.leftOut = static_cast<int>(lines.size()) - page.lineCount;
    std::copy_n(lines.begin(), page.lineCount, page.page.lines.begin());
    pages.push_back(std::move(page));
  }
  return pages;
}

}  // namespace vant::launcher
