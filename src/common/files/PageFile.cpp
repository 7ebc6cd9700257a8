/*
 * Reads and writes the page files, each a title item followed by up to kLinesPerPage records of
 * nine items. Every read goes through openPage, which turns away page numbers outside 1 to
 * kPageCount before touching the disk, and then through readPage. The readers differ only in their
 * stopping rule and clean-up: the menu stops after the first record with an empty drive, the
 * editor and pick list read to the file end, and readPageTitles takes only the first item.
 * writePageFile rebuilds the whole file with quotedRecordLine and replaceFile. The editor's three
 * flags are kept only in accessCode and a leading kParameterMarker, and editTimeFlags and
 * applyEditTimeFlags convert between the two forms.
 */
#include "common/files/PageFile.h"

#include <algorithm>
#include <utility>

#include "common/files/EditHandOver.h"
#include "common/files/FieldReader.h"
#include "common/files/FolderLookup.h"
#include "common/files/LineForms.h"
#include "common/files/SafeFile.h"
#include "common/files/SwitchFile.h"
#include "pc/text/Ascii.h"

namespace vant::files {

namespace {

bool isPage(int page) {
  return page >= 1 && page <= kPageCount;
}

std::optional<FieldReader> openPage(const std::filesystem::path& dir, int page) {
  if (!isPage(page)) return std::nullopt;
  std::optional<std::string> bytes =
      readWholeFile(findInFolder(dir, pageFileName(page)), kPageFileBytes);
  if (!bytes) return std::nullopt;
  return FieldReader(std::move(*bytes));
}

// Items a record is cut short of keep the empty line's values.
AppLine readRecord(FieldReader& reader) {
  AppLine line;
  // take overwrites a field only when an item is present, so a record cut short keeps the
  // defaults, such as drive "C:" and password "nocode".
  auto take = [&reader](std::string& field) {
    if (std::optional<std::string> item = reader.readString()) field = std::move(*item);
  };
  take(line.title);
  take(line.drive);
  take(line.directory);
  take(line.runFile);
  take(line.accessCode);
  if (std::optional<double> number = reader.readNumber()) line.checkNumber = *number;
  take(line.password);
  take(line.beforePrompt);
  take(line.afterPrompt);
  return line;
}

enum class RecordsEnd { AtFileEnd, AtEmptyDrive };

int readPage(FieldReader& reader, PageFile& file, RecordsEnd end) {
  file.pageTitle = reader.readString().value_or("");
  int count = 0;
  // Lines past count are never assigned, so they keep the default-constructed empty line record of
  // the PageFile.
  while (count < kLinesPerPage && !reader.atEnd()) {
    AppLine& line = file.lines[static_cast<std::size_t>(count++)];
    line = readRecord(reader);
    // The record with the empty drive has already been counted and stored before the loop breaks,
    // so it is part of the result.
    if (end == RecordsEnd::AtEmptyDrive && line.drive.empty()) break;
  }
  return count;
}

}  // namespace

std::string pageFileName(int page) {
  return isPage(page) ? "PAGE" + std::to_string(page) + ".DAT" : std::string();
}

std::optional<int> pageOfFileName(std::string_view name) {
  for (int page = 1; page <= kPageCount; ++page) {
    const std::string expected = pageFileName(page);
    // The comparison ignores case, so "page12.dat" gives 12 after trying at most 40 names.
    if (ascii::equalsIgnoringCase(name, expected)) return page;
  }
  return std::nullopt;
}

std::optional<PageFile> readPageForMenu(const std::filesystem::path& dir, int page) {
  std::optional<FieldReader> reader = openPage(dir, page);
  if (!reader) return std::nullopt;
  PageFile file;
  const int count = readPage(*reader, file, RecordsEnd::AtEmptyDrive);
  for (int i = 0; i < count; ++i) {
    std::string& code = file.lines[static_cast<std::size_t>(i)].accessCode;
    // This only reaches an accessCode that the file gave as an empty item, because lines past
    // count already hold "B" by default.
    if (code.empty()) code = "B";
  }
  return file;
}

std::optional<EditorPage> readPageForEditor(const std::filesystem::path& dir, int page) {
  std::optional<FieldReader> reader = openPage(dir, page);
  if (!reader) return std::nullopt;
  EditorPage result;
  result.recordCount = readPage(*reader, result.page, RecordsEnd::AtFileEnd);
  return result;
}

std::array<std::optional<std::string>, kPageCount> readPageTitles(
    const std::filesystem::path& dir) {
  std::array<std::optional<std::string>, kPageCount> titles;
  for (int page = 1; page <= kPageCount; ++page) {
    if (std::optional<FieldReader> reader = openPage(dir, page)) {
      // A page file that exists but holds no item still gets the title "", so only a missing or
      // unreadable file stays nullopt.
      titles[static_cast<std::size_t>(page - 1)] = reader->readString().value_or("");
    }
  }
  return titles;
}

std::optional<PageFile> readPageForPickList(const std::filesystem::path& dir) {
  const std::optional<EditHandOver> handOver = readEditHandOver(dir);
  if (!handOver) return std::nullopt;
  const std::optional<int> page = pageOfFileName(handOver->pageFileName);
  if (!page) return std::nullopt;
  std::optional<FieldReader> reader = openPage(dir, *page);
  if (!reader) return std::nullopt;
  PageFile file;
  // The record count is dropped here, and lines past the file's end keep the empty line record,
  // which makes all 20 lines usable.
  readPage(*reader, file, RecordsEnd::AtFileEnd);
  return file;
}

bool writePageFile(const std::filesystem::path& dir, int page, const PageFile& file,
                   int recordCount) {
  if (!isPage(page)) return false;
  std::string bytes = quotedRecordLine({file.pageTitle});
  // For example, a recordCount of 25 writes 20 records, and -1 writes only the title line.
  const int count = std::clamp(recordCount, 0, kLinesPerPage);
  for (int i = 0; i < count; ++i) {
    const AppLine& l = file.lines[static_cast<std::size_t>(i)];
    bytes += quotedRecordLine({l.title, l.drive, l.directory, l.runFile, l.accessCode,
                               l.checkNumber, l.password, l.beforePrompt, l.afterPrompt});
  }
  return replaceFile(findInFolder(dir, pageFileName(page)), bytes);
}

bool deletePageFile(const std::filesystem::path& dir, int page) {
  return isPage(page) && deleteIfPresent(dir, pageFileName(page));
}

EditTimeFlags editTimeFlags(const AppLine& line) {
  const std::string& code = line.accessCode;
  // A gives both flags, Y only the password flag, B only fast load, and N or any other code
  // neither.
  return {.passwordFlag = code == "A" || code == "Y",
          .fastLoadFlag = code == "A" || code == "B",
          .parameterFlag = !line.runFile.empty() && line.runFile.front() == kParameterMarker};
}

std::string_view commandOf(std::string_view runFile) {
  // Only one leading marker is removed.
  if (!runFile.empty() && runFile.front() == kParameterMarker) runFile.remove_prefix(1);
  return runFile;
}

void applyEditTimeFlags(AppLine& line, const EditTimeFlags& flags) {
  if (flags.passwordFlag) {
    line.accessCode = flags.fastLoadFlag ? "A" : "Y";
  } else {
    line.accessCode = flags.fastLoadFlag ? "B" : "N";
  }
  // The command is copied because commandOf returns a view into line.runFile, which is overwritten
  // on the next line. A runFile that already has the marker does not get a second one.
  std::string command(commandOf(line.runFile));
  line.runFile = flags.parameterFlag ? kParameterMarker + command : std::move(command);
}

}  // namespace vant::files
