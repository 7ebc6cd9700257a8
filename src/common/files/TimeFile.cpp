/*
 * Reads and writes the screen-blanking delay kept in TIME.DAT, falling back to the default
 * whenever the file, its first item or a fitting number is missing.
 */
#include "common/files/TimeFile.h"

#include <optional>
#include <string>
#include <utility>

#include "common/files/FieldReader.h"
#include "common/files/FolderLookup.h"
#include "common/files/LineForms.h"
#include "common/files/NumericValue.h"
#include "common/files/SafeFile.h"

namespace vant::files {

std::int32_t readBlankingDelay(const std::filesystem::path& dir) {
  std::optional<std::string> bytes = readWholeFile(findInFolder(dir, kTimeFile), kRecordFileBytes);
  if (!bytes) return kDefaultBlankingDelaySeconds;
  FieldReader reader(std::move(*bytes));
  const std::optional<std::string> item = reader.readString();
  const std::optional<double> seconds = item ? leadingNumber(*item) : std::nullopt;
  // roundedInteger gives nullopt for a value outside the 32-bit range, which then falls back to
  // the default.
  const std::optional<std::int32_t> delay =
      seconds ? roundedInteger<std::int32_t>(*seconds) : std::nullopt;
  return delay.value_or(kDefaultBlankingDelaySeconds);
}

bool writeBlankingDelay(const std::filesystem::path& dir, double seconds) {
  // For example, 0.4 and 0 are stored as 1, and 2.5 stays 2.5; NaN also fails the comparison and
  // is stored as 1.
  return replaceFile(findInFolder(dir, kTimeFile), plainNumberLine(seconds >= 1 ? seconds : 1));
}

}  // namespace vant::files
