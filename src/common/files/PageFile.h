#pragma once
#include <array>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace vant::files {

inline constexpr int kPageCount = 40;
inline constexpr int kLinesPerPage = 20;
// A title and 20 lines of nine items each, with room to spare for long host paths.
inline constexpr std::size_t kPageFileBytes = 64 * 1024;

// The page a number outside 1 to 40 stands for: below 1 the last page, above 40 the first, so
// that paging past either end goes round.
constexpr int wrappedPage(int page) {
  return page < 1 ? kPageCount : page > kPageCount ? 1 : page;
}
// Leads runFile when the menu asks for command-line parameters; not part of the command.
inline constexpr char kParameterMarker = '\xFE';

// One application line of a page. Default-constructed it is the empty line record, which is
// also what every line of a new page and every deleted line holds.
struct AppLine {
  std::string title;
  std::string drive = "C:";
  std::string directory;
  std::string runFile;
  std::string accessCode = "B";  // A password + fast load, Y password, B fast load, N neither
  double checkNumber = 0;
  std::string password = "nocode";
  std::string beforePrompt;
  std::string afterPrompt;

  bool operator==(const AppLine&) const = default;
};

struct PageFile {
  std::string pageTitle;
  std::array<AppLine, kLinesPerPage> lines;

  bool operator==(const PageFile&) const = default;
};

// "PAGE7.DAT" for page 7; "" outside 1 to 40.
std::string pageFileName(int page);
// The page a file name stands for, in any letter case; nullopt for any other name.
std::optional<int> pageOfFileName(std::string_view name);

// The menu's read: records up to the end of the file or up to and including the first one whose
// drive is empty; an empty accessCode is taken as "B". nullopt: the page is untitled.
std::optional<PageFile> readPageForMenu(const std::filesystem::path& dir, int page);

struct EditorPage {
  PageFile page;
  int recordCount = 0;  // how many records the file held; a line save writes that many back
};
// The editor's read: records to the end of the file, at most 20. nullopt: a new page.
std::optional<EditorPage> readPageForEditor(const std::filesystem::path& dir, int page);

// The title of every page, index 0 for page 1; nullopt for an untitled page.
std::array<std::optional<std::string>, kPageCount> readPageTitles(const std::filesystem::path& dir);

// The line pick list's read: the page APP.DAT names, with exactly 20 records. nullopt when
// APP.DAT or the page is missing, or APP.DAT names no page file.
std::optional<PageFile> readPageForPickList(const std::filesystem::path& dir);

// Rewrites the whole page: the title and the first recordCount lines (clamped to 0..20).
bool writePageFile(const std::filesystem::path& dir, int page, const PageFile& file,
                   int recordCount = kLinesPerPage);

bool deletePageFile(const std::filesystem::path& dir, int page);

// The flags the editor shows for a line; stored only through accessCode and the marker.
struct EditTimeFlags {
  bool passwordFlag = false;
  bool fastLoadFlag = false;
  bool parameterFlag = false;
};
EditTimeFlags editTimeFlags(const AppLine& line);
// runFile without the parameter marker: the command as typed.
std::string_view commandOf(std::string_view runFile);
// Rebuilds accessCode from the two flags and puts the marker in front of runFile (given with or
// without one) when parameterFlag is set, as the editor saves a line.
void applyEditTimeFlags(AppLine& line, const EditTimeFlags& flags);

}  // namespace vant::files
