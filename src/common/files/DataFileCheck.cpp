/*
 * Checks each known data file in an installation folder against a rule that reads it the way the
 * programs do, and collects FileProblems sorted by line within each file. Most files go through a
 * FileRule: fixed LineRules, then up to repeatCount repeated ones, each LineRule a list of
 * ItemRules. FileCheck reads a line with a FieldReader that notes faults, reports a wrong item
 * count, then checks each item's range, text or number, choices, own check and length. Page,
 * master, logo and tree-list files have their own checkers for what a per-line rule cannot state.
 */
#include "common/files/DataFileCheck.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <utility>

#include "common/files/FieldReader.h"
#include "common/files/FolderLookup.h"
#include "common/files/MasterFile.h"
#include "common/files/PageFile.h"
#include "common/files/SafeFile.h"
#include "common/files/TreePicture.h"
#include "pc/text/Ascii.h"

namespace vant::files {
namespace {

namespace fs = std::filesystem;

// Number items are read with readNumber and Text items with readString, so values and reader notes
// match how the programs read them.
enum class Kind { Text, Number };
// In a QuotedRecord an unquoted all-digit text is reported as a number; on a Plain line an extra
// item is reported as a comma splitting the line.
enum class LineForm { QuotedRecord, Plain };

// What one item of a line may hold.
struct ItemRule {
  std::string_view name = {};
  Kind kind = Kind::Text;
  std::size_t maxLength = 0;      // 0 = any length
  std::string_view choices = {};  // "A|Y|B|N"; "" = any text
  // The default pair low 0, high -1 turns the range check off, since checkItem tests the range
  // only when high >= low.
  int low = 0;                    // a number's range when high >= low
  int high = -1;
  // Runs after the choices test and before the length test; a non-empty result is the item's only
  // fault.
  std::string (*check)(std::string_view) = nullptr;  // a fault of the text, "" for none
};

struct LineRule {
  LineForm form = LineForm::QuotedRecord;
  std::vector<ItemRule> items = {};
};

// A file's lines: the fixed ones first, then up to repeatCount of repeated (records).
struct FileRule {
  std::vector<LineRule> lines = {};
  // Dereferenced by checkByRule for every line past the fixed ones, so it must be set whenever
  // repeatCount is above 0.
  std::optional<LineRule> repeated = {};
  int repeatCount = 0;
  std::string_view repeatedName = {};  // "application line"
};

struct Item {
  std::string text = {};
  bool quoted = false;
  // Only number items fill this; their text stays empty.
  double number = 0;  // for a number item, its value as the reader takes it
};

std::string inQuotes(std::string_view text) {
  return "\"" + std::string(text) + "\"";
}

// Endings 11 to 13 take "th" whatever their last digit: 12 gives "12th", 22 gives "22nd", 111
// gives "111th".
std::string ordinal(int n) {
  const int lastTwo = n % 100;
  const char* suffix = lastTwo >= 11 && lastTwo <= 13 ? "th"
                       : n % 10 == 1                  ? "st"
                       : n % 10 == 2                  ? "nd"
                       : n % 10 == 3                  ? "rd"
                                                      : "th";
  return std::to_string(n) + suffix;
}

// Puts commas between the choices and "or" before the last: "A|Y|B|N" gives "A", "Y", "B" or "N";
// a single choice stands alone.
std::string choiceList(std::string_view choices) {
  std::string list;
  while (!choices.empty()) {
    const auto bar = choices.find('|');
    std::string_view choice = choices.substr(0, bar);
    choices.remove_prefix(bar == std::string_view::npos ? choices.size() : bar + 1);
    if (!list.empty()) list += choices.empty() ? " or " : ", ";
    list += inQuotes(choice);
  }
  return list;
}

// An exact, case-sensitive match against each bar-separated choice, blanks included.
bool isChoice(std::string_view text, std::string_view choices) {
  while (true) {
    const auto bar = choices.find('|');
    if (choices.substr(0, bar) == text) return true;
    if (bar == std::string_view::npos) return false;
    choices.remove_prefix(bar + 1);
  }
}

// An empty drive is left to the page's own check: it only matters where lines follow it.
std::string driveFault(std::string_view drive) {
  if (drive.empty()) return "";
  const bool letter = drive.size() == 2 && drive[1] == ':' && ascii::upper(drive[0]) >= 'A' &&
                      ascii::upper(drive[0]) <= 'Z';
  return letter ? "" : "the drive " + inQuotes(drive) + " is not a letter and a colon";
}

// Unlike driveFault, an empty letter is a fault here, and no colon is allowed.
std::string driveLetterFault(std::string_view letter) {
  const bool ok =
      letter.size() == 1 && ascii::upper(letter[0]) >= 'A' && ascii::upper(letter[0]) <= 'Z';
  return ok ? "" : "the drive " + inQuotes(letter) + " is not a drive letter";
}

std::string pageNameFault(std::string_view name) {
  return pageOfFileName(name) ? ""
                              : inQuotes(name) + " names no page file (PAGE1.DAT to PAGE40.DAT)";
}

// Tags every problem with one file's name and appends it to a list owned by the caller, which must
// outlive the check.
class FileCheck {
 public:
  FileCheck(std::string file, std::vector<FileProblem>& problems)
      : file_(std::move(file)), problems_(problems) {}

  void add(int line, std::string text) { problems_.push_back({file_, line, std::move(text)}); }

  // The items of one line as the field reader takes them, its faults of form noted.
  std::vector<Item> readLine(std::string_view text, int line, const LineRule& rule) {
    std::vector<Item> items;
    // A blank line is one empty item, as readString gives there, so a blank line on a one-item
    // rule has no count fault.
    if (ascii::trimmed(text, " ").empty()) {
      items.push_back({});  // an empty line is one empty item to the reader
      return items;
    }
    std::vector<ReadProblem> found;
    // A fresh reader per line, started at that line's number, so the faults it notes carry the
    // file's line.
    FieldReader reader{std::string(text), found, line};
    while (!reader.atEnd()) {
      const std::size_t k = items.size();
      // Items beyond the rule's count are read as text.
      if (k < rule.items.size() && rule.items[k].kind == Kind::Number) {
        const auto value = reader.readNumber();
        items.push_back({"", reader.lastItemQuoted(), value.value_or(0)});
      } else {
        items.push_back({reader.readString().value_or(""), reader.lastItemQuoted()});
      }
    }
    // The reader's faults go in before the count and item faults, and the stable sort in
    // checkDataFiles keeps that order within a line.
    for (ReadProblem& problem : found) add(problem.line, std::move(problem.text));
    return items;
  }

  std::vector<Item> checkLine(std::string_view text, int line, const LineRule& rule) {
    std::vector<Item> items = readLine(text, line, rule);
    const std::size_t expected = rule.items.size();
    // The wording follows what the reader does: too few items take the next lines' items, too many
    // spill into the next line; e.g. two items on a nine-item page record give "2 items where 9
    // belong".
    if (items.size() != expected) {
      std::string count = std::to_string(items.size()) + (items.size() == 1 ? " item" : " items");
      if (items.size() < expected) {
        add(line, count + " where " + std::to_string(expected) +
                      " belong: the rest are taken from the lines after it");
      } else if (rule.form == LineForm::Plain) {
        add(line,
            "a comma splits the line into " + count + ": what follows it is read as the next line");
      } else {
        add(line, count + " where " + std::to_string(expected) +
                      " belong: the extra ones are read as the next line's");
      }
    }
    // Only items that have a rule are checked; extras were reported above.
    for (std::size_t k = 0; k < std::min(items.size(), expected); ++k) {
      checkItem(items[k], line, rule.items[k], rule.form);
    }
    return items;
  }

 private:
  void checkItem(const Item& item, int line, const ItemRule& rule, LineForm form) {
    if (rule.kind == Kind::Number) {
      const double value = item.number;
      // A value outside the range fails, and so does NaN, which no comparison passes; e.g. 41 as
      // opening page gives "the opening page 41 is not between 1 and 40".
      if (rule.high >= rule.low && !(value >= rule.low && value <= rule.high)) {
        add(line, "the " + std::string(rule.name) + " " + trimmedNumber(value) +
                      " is not between " + std::to_string(rule.low) + " and " +
                      std::to_string(rule.high));
      }
      return;
    }
    const std::string& text = item.text;
    // In a quoted record an unquoted item made only of digits, signs, dots and blanks is taken as
    // a misplaced number; a quoted "123" passes.
    if (form == LineForm::QuotedRecord && !item.quoted && !text.empty() &&
        text.find_first_not_of("0123456789.-+ ") == std::string::npos) {
      add(line, "a number where a text belongs: the " + std::string(rule.name) + " " + text);
      return;
    }
    // Each test returns on its fault, so an item gets at most one fault: number shape, then
    // choices, then own check, then length.
    if (!rule.choices.empty() && !isChoice(text, rule.choices)) {
      add(line, "unknown " + std::string(rule.name) + " " + inQuotes(text) + ": " +
                    choiceList(rule.choices) + " belongs here");
      return;
    }
    if (rule.check) {
      if (std::string fault = rule.check(text); !fault.empty()) return add(line, std::move(fault));
    }
    if (rule.maxLength > 0 && text.size() > rule.maxLength) {
      add(line, "the " + std::string(rule.name) + " is " + std::to_string(text.size()) +
                    " characters long; " + std::to_string(rule.maxLength) + " fit");
    }
  }

  // std::to_string gives six decimals, of which trailing zeros and a bare point are cut: 2.5 gives
  // "2.5", 100.0 gives "100", 0.0 gives "0".
  static std::string trimmedNumber(double value) {
    std::string text = std::to_string(value);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return text;
  }

  std::string file_;
  std::vector<FileProblem>& problems_;
};

// The lines of a file as the readers see them: split at LF, less a CR before it, less the
// blank lines at its end (the readers stop there).
std::vector<std::string_view> linesOf(std::string_view bytes) {
  std::vector<std::string_view> lines;
  while (!bytes.empty()) {
    const auto end = bytes.find('\n');
    std::string_view line = bytes.substr(0, end);
    // A CR is dropped only before an LF; a last line without an LF keeps its CR.
    if (end != std::string_view::npos && line.ends_with('\r')) line.remove_suffix(1);
    lines.push_back(line);
    bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
  }
  while (!lines.empty() && ascii::trimmed(lines.back(), " \r").empty()) lines.pop_back();
  return lines;
}

// Checks the lines up to the fixed count plus repeatCount and reports each missing fixed line; the
// excess is reported once. When read is given, it gets the items of each checked line in order,
// one entry per file line.
void checkByRule(std::string_view bytes, const FileRule& rule, FileCheck& check,
                 std::vector<std::vector<Item>>* read = nullptr) {
  const auto lines = linesOf(bytes);
  const std::size_t fixed = rule.lines.size();
  const std::size_t limit = fixed + static_cast<std::size_t>(rule.repeatCount);
  for (std::size_t i = 0; i < lines.size() && i < limit; ++i) {
    const LineRule& lineRule = i < fixed ? rule.lines[i] : *rule.repeated;
    auto items = check.checkLine(lines[i], static_cast<int>(i) + 1, lineRule);
    if (read) read->push_back(std::move(items));
  }
  for (std::size_t i = lines.size(); i < fixed; ++i) {
    // Names the line's first item, so every fixed LineRule must have at least one item.
    check.add(static_cast<int>(i) + 1, "the line is missing: the " +
                                           std::string(rule.lines[i].items.front().name) +
                                           " reads as empty");
  }
  if (lines.size() > limit) {
    // For MASTER.DAT (one fixed line, 50 records) a 52nd line is reported there as "a 51st
    // password (50 fit)".
    const std::string what = rule.repeated ? "a " + ordinal(rule.repeatCount + 1) + " " +
                                                 std::string(rule.repeatedName) + " (" +
                                                 std::to_string(rule.repeatCount) + " fit)"
                                           : "more lines than the file holds";
    check.add(static_cast<int>(limit) + 1, what + ": it and the lines after it are never read");
  }
}

// A drive longer than two characters fails driveFault first, so the length fault never shows for
// it.
const ItemRule kDrive{.name = "drive", .maxLength = 2, .check = driveFault};

// Built anew on each call: a title line, then application records of nine items whose sixth is
// read as a number.
FileRule pageRule() {
  return {{{LineForm::QuotedRecord, {{.name = "page title", .maxLength = 21}}}},
          LineRule{LineForm::QuotedRecord,
                   {{.name = "title", .maxLength = 30},
                    kDrive,
                    {.name = "directory", .maxLength = 59},
                    {.name = "run file", .maxLength = 61},
                    {.name = "access code", .choices = "A|Y|B|N"},
                    {.name = "check number", .kind = Kind::Number},
                    {.name = "password", .maxLength = 6},
                    {.name = "before prompt", .maxLength = 60},
                    {.name = "after prompt", .maxLength = 60}}},
          kLinesPerPage,
          "application line"};
}

void checkPage(std::string_view bytes, FileCheck& check) {
  std::vector<std::vector<Item>> read;
  checkByRule(bytes, pageRule(), check, &read);
  // The menu reads a page up to the first record without a drive.
  for (std::size_t i = 1; i < read.size(); ++i) {
    // A record of fewer than two items has no drive to test.
    if (read[i].size() < 2 || !read[i][1].text.empty()) continue;
    for (std::size_t j = i + 1; j < read.size(); ++j) {
      if (!read[j].empty() && !read[j][0].text.empty()) {
        check.add(static_cast<int>(i) + 1,
                  "an empty drive ends the page for the menu: the lines after it are not shown");
        return;
      }
    }
  }
}

// An empty first name gives one fixed line of eight 0-or-1 flags; a name gives a repeated record
// of that name and eight flags, records times.
FileRule flagsRule(std::string_view first, int records) {
  LineRule line{LineForm::QuotedRecord, {}};
  if (!first.empty()) line.items.push_back({.name = first});
  for (const char* key : {"F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8"}) {
    line.items.push_back({.name = key, .kind = Kind::Number, .low = 0, .high = 1});
  }
  if (first.empty()) return {{line}, std::nullopt, 0, {}};
  return {{}, line, records, "password"};
}

void checkMaster(std::string_view bytes, FileCheck& check) {
  // Takes the fixed flags line from one rule and the 50 password records from the other.
  FileRule rule = flagsRule("", 0);
  FileRule records = flagsRule("password", 50);
  rule.repeated = records.repeated;
  rule.repeatCount = records.repeatCount;
  rule.repeatedName = records.repeatedName;
  checkByRule(bytes, rule, check);
}

void checkLogo(std::string_view bytes, FileCheck& check) {
  const auto lines = linesOf(bytes);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const int line = static_cast<int>(i) + 1;
    // The 4th line ends the check, so lines after it are not measured.
    if (i == 3)
      return check.add(line, "a 4th logo line (3 fit): it and the lines after it are never read");
    if (lines[i].size() > 22) {
      check.add(line, "the logo line is " + std::to_string(lines[i].size()) +
                          " characters long; 22 are shown");
    }
  }
}

void checkTreeList(std::string_view bytes, FileCheck& check) {
  const auto lines = linesOf(bytes);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const int line = static_cast<int>(i) + 1;
    const std::string_view path = lines[i];
    // linesOf has dropped trailing blank lines, so an empty line here always has at least one line
    // after it; e.g. ten lines with the 4th empty name 6 unread lines.
    if (path.empty()) {
      return check.add(line, "an empty line ends the list: the " +
                                 std::to_string(lines.size() - i - 1) +
                                 " lines after it are never read");
    }
    // Only the shape is tested: anything then a colon and a backslash; the first character need
    // not be a letter.
    if (path.size() < 3 || path[1] != ':' || path[2] != '\\')
      check.add(line, inQuotes(path) + " is not a full path such as C:\\DOS");
  }
}

using Checker = void (*)(std::string_view bytes, FileCheck& check);

// Turns a rule function into a Checker, so rule-based files and hand-written checkers share one
// function-pointer table.
template <const FileRule& (*Rule)()>
void byRule(std::string_view bytes, FileCheck& check) {
  checkByRule(bytes, Rule(), check);
}

const FileRule& configRule() {
  // Rules here are function-local statics built on first use, so byRule hands out references that
  // stay valid.
  static const FileRule rule{{{LineForm::QuotedRecord,
                               {kDrive,
                                {.name = "install directory"},
                                {.name = "reserved item"},
                                {.name = "blanking switch", .choices = "YES|NO"}}}}};
  return rule;
}
const FileRule& timeRule() {
  static const FileRule rule{
      {{LineForm::Plain, {{.name = "blanking delay", .kind = Kind::Number}}}}};
  return rule;
}
const FileRule& modeRule() {
  static const FileRule rule{
      {{LineForm::Plain, {{.name = "opening page", .kind = Kind::Number, .low = 1, .high = 40}}}}};
  return rule;
}
const FileRule& whereRule() {
  static const FileRule rule{
      {{LineForm::QuotedRecord,
        {{.name = "returning flag", .kind = Kind::Number, .low = 1, .high = 1}}},
       {LineForm::QuotedRecord, {{.name = "view mode", .kind = Kind::Number, .low = 0, .high = 1}}},
       {LineForm::QuotedRecord, {{.name = "page", .kind = Kind::Number, .low = 1, .high = 40}}}}};
  return rule;
}
const FileRule& timedAppRule() {
  static const FileRule rule = [] {
    FileRule r{{{LineForm::Plain, {{.name = "run time", .maxLength = 8}}},
                {LineForm::Plain, {{.name = "half of the day", .choices = "AM|PM"}}},
                {LineForm::Plain, {{.name = "run date", .maxLength = 8}}},
                {LineForm::Plain, {kDrive}},
                {LineForm::Plain, {{.name = "directory", .maxLength = 59}}},
                {LineForm::Plain, {{.name = "run file", .maxLength = 60}}}}};
    for (const char* day :
         {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"}) {
      // The "No " choice keeps its blank, and readString trims trailing blanks only from unquoted
      // items, so only a quoted "No " matches.
      r.lines.push_back({LineForm::QuotedRecord, {{.name = day, .choices = "Yes|No "}}});
    }
    return r;
  }();
  return rule;
}
const FileRule& moduleRule() {
  static const FileRule rule{
      {{LineForm::Plain, {{.name = "title"}}},
       {LineForm::Plain, {{.name = "drive", .maxLength = 1, .check = driveLetterFault}}},
       {LineForm::Plain, {{.name = "directory", .maxLength = 59}}},
       {LineForm::Plain, {{.name = "run file", .maxLength = 60}}}}};
  return rule;
}
const FileRule& handOverRule() {
  static const FileRule rule{
      {{LineForm::QuotedRecord,
        {{.name = "page file name", .check = pageNameFault},
         {.name = "line number", .kind = Kind::Number, .low = 0, .high = 20}}}}};
  return rule;
}
const FileRule& storedPasswordRule() {
  static const FileRule rule{
      {{LineForm::QuotedRecord,
        {{.name = "check number", .kind = Kind::Number}, {.name = "password", .maxLength = 6}}}}};
  return rule;
}

struct KnownFile {
  std::string name;
  Checker checker;
  // The most its readers take; the checker sees what they see.
  std::size_t maxBytes = kRecordFileBytes;
};

// Built on each call; its order sets the order of files in the result.
std::vector<KnownFile> knownFiles() {
  std::vector<KnownFile> files{
      {"CONFIG.IFO", byRule<configRule>},
      {"TIME.DAT", byRule<timeRule>},
      {"ORVLMODE.DAT", byRule<modeRule>},
      {"WHERE123.DAT", byRule<whereRule>},
      {"TIME_EXE.DAT", byRule<timedAppRule>},
      {"APP.DAT", byRule<handOverRule>},
      {"DOSEXIT1.IFO", byRule<storedPasswordRule>},
      {"SETEXIT1.IFO", byRule<storedPasswordRule>},
      {"APPEXIT1.IFO", byRule<storedPasswordRule>},
      {"MASTER.DAT", checkMaster, kMasterFileBytes},
      {"ORVLLOGO.IFO", checkLogo},
      {"CDIRTREE.001", checkTreeList, kTreeListBytes},
      {"DIRFILE1.DAT", checkTreeList, kTreeListBytes},
  };
  for (int page = 1; page <= kPageCount; ++page)
    files.push_back({pageFileName(page), checkPage, kPageFileBytes});
  for (int module = 1; module <= 9; ++module) {
    files.push_back({"MODULE" + std::to_string(module) + ".DAT", byRule<moduleRule>});
  }
  return files;
}

}  // namespace

std::vector<FileProblem> checkDataFiles(const fs::path& dir) {
  std::vector<FileProblem> problems;
  for (const KnownFile& known : knownFiles()) {
    const fs::path file = findInFolder(dir, known.name);
    std::error_code ec;
    // Missing files, directories and failed status queries are skipped: ec takes the error, and a
    // missing file is a default.
    if (!fs::is_regular_file(file, ec)) continue;
    FileCheck check(file.filename().string(), problems);
    const std::optional<std::string> bytes = readWholeFile(file, known.maxBytes);
    if (!bytes) {
      check.add(1, "cannot be read");
      continue;
    }
    // An oversized file is still checked, on its first maxBytes, with this fault at its first
    // line.
    if (fs::file_size(file, ec) > known.maxBytes) {
      check.add(1, "larger than " + std::to_string(known.maxBytes) +
                       " bytes: the programs read only that much of it");
    }
    const std::size_t first = problems.size();
    known.checker(*bytes, check);
    // Sorts only this file's problems, from first on, so earlier files stay in place; stable_sort
    // keeps the order in which same-line faults were found.
    std::stable_sort(problems.begin() + static_cast<std::ptrdiff_t>(first), problems.end(),
                     [](const FileProblem& a, const FileProblem& b) { return a.line < b.line; });
  }
  return problems;
}

}  // namespace vant::files
