/*
 * Reads, writes and deletes the data file that holds the application of one function-key icon or
 * the Esc exit. moduleFileName turns a module number into the file name, and each operation stops
 * at once when that name is empty, so an out-of-range module never reaches the disk. Reading takes
 * at most kRecordFileBytes bytes and hands them to a FieldReader. Writing replaces the whole file
 * with four lines through replaceFile.
 */
#include "common/files/ModuleFile.h"

#include <utility>

#include "common/files/FieldReader.h"
#include "common/files/FolderLookup.h"
#include "common/files/LineForms.h"
#include "common/files/SafeFile.h"
#include "common/files/SwitchFile.h"

namespace vant::files {

std::string moduleFileName(int module) {
  // For example, 3 gives "MODULE3.DAT", while 0 or 10 gives the empty string that callers test
  // for.
  return module >= 1 && module <= kModuleCount ? "MODULE" + std::to_string(module) + ".DAT"
                                               : std::string();
}

std::optional<IconApp> readIconApp(const std::filesystem::path& dir, int module) {
  const std::string name = moduleFileName(module);
  if (name.empty()) return std::nullopt;
  std::optional<std::string> bytes = readWholeFile(findInFolder(dir, name), kRecordFileBytes);
  if (!bytes) return std::nullopt;
  FieldReader reader(std::move(*bytes));
  IconApp app;
  // The pointers are listed in the same order as writeIconApp writes the lines, and a missing item
  // reads as "".
  for (std::string* item : {&app.title, &app.driveLetter, &app.directory, &app.runFile}) {
    *item = reader.readString().value_or("");
  }
  return app;
}

bool writeIconApp(const std::filesystem::path& dir, int module, const IconApp& app) {
  const std::string name = moduleFileName(module);
  if (name.empty()) return false;
  return replaceFile(findInFolder(dir, name), plainLine(app.title) + plainLine(app.driveLetter) +
                                                  plainLine(app.directory) +
                                                  plainLine(app.runFile));
}

bool deleteIconApp(const std::filesystem::path& dir, int module) {
  const std::string name = moduleFileName(module);
  // This is false for an out-of-range module; otherwise the result is whatever deleteIfPresent
  // reports.
  return !name.empty() && deleteIfPresent(dir, name);
}

}  // namespace vant::files
