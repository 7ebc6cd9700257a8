/*
 * Reads and writes TIME_EXE.DAT item by item in a fixed order shared by both directions, and
 * deletes it through deleteIfPresent.
 */
#include "common/files/TimedAppFile.h"

#include <utility>

#include "common/files/FieldReader.h"
#include "common/files/FolderLookup.h"
#include "common/files/LineForms.h"
#include "common/files/SafeFile.h"
#include "common/files/SwitchFile.h"

namespace vant::files {

std::optional<TimedApp> readTimedApp(const std::filesystem::path& dir) {
  std::optional<std::string> bytes =
      readWholeFile(findInFolder(dir, kTimedAppFile), kRecordFileBytes);
  if (!bytes) return std::nullopt;
  FieldReader reader(std::move(*bytes));
  TimedApp app;
  // The order of these six items must match the order writeTimedApp uses; a shift would move every
  // later field.
  for (std::string* item :
       {&app.runTime, &app.halfOfDay, &app.runDate, &app.drive, &app.directory, &app.runFile}) {
    *item = reader.readString().value_or("");
  }
  // Each flag reads the next item, so a file cut short leaves the remaining flags empty.
  for (std::string& flag : app.weekdayFlags) flag = reader.readString().value_or("");
  return app;
}

bool writeTimedApp(const std::filesystem::path& dir, const TimedApp& app) {
  std::string bytes;
  for (const std::string* line :
       {&app.runTime, &app.halfOfDay, &app.runDate, &app.drive, &app.directory, &app.runFile}) {
    // These six items are written as plain lines, unlike the flags, which need quotes to keep a
    // trailing blank.
    bytes += plainLine(*line);
  }
  for (const std::string& flag : app.weekdayFlags) bytes += quotedRecordLine({flag});
  // The whole file is replaced with one buffer rather than written line by line.
  return replaceFile(findInFolder(dir, kTimedAppFile), bytes);
}

bool deleteTimedApp(const std::filesystem::path& dir) {
  return deleteIfPresent(dir, kTimedAppFile);
}

}  // namespace vant::files
