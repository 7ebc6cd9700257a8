/*
 * Tests, removes and writes the switch files, each found in dir by its DOS name through
 * findInFolder.
 */
#include "common/files/SwitchFile.h"

#include <system_error>

#include "common/files/FolderLookup.h"
#include "common/files/LineForms.h"
#include "common/files/SafeFile.h"

namespace vant::files {

bool isPresent(const std::filesystem::path& dir, std::string_view dosName) {
  std::error_code error;
  // With the error_code overload, a failed status gives false instead of throwing.
  return std::filesystem::is_regular_file(findInFolder(dir, dosName), error);
}

bool deleteIfPresent(const std::filesystem::path& dir, std::string_view dosName) {
  const std::filesystem::path file = findInFolder(dir, dosName);
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::symlink_status(file, error);
  // symlink_status looks at the name itself, so a dangling link counts as present and is removed
  // rather than reported as absent.
  if (!std::filesystem::exists(status)) return true;
  // A folder under the name is not a data file and stays.
  if (std::filesystem::is_directory(status)) return false;
  // remove reports false both on error and when nothing was removed.
  return std::filesystem::remove(file, error);
}

bool writeNoTreeSwitch(const std::filesystem::path& dir) {
  return replaceFile(findInFolder(dir, kNoTreeFile),
                     plainLine("Do not update directory file at startup."));
}

}  // namespace vant::files
