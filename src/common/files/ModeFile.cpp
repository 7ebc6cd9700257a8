/*
 * Reads, writes and deletes ORVLMODE.DAT, one number giving the page the menu opens on. The writer
 * checks the value of the typed text before it replaces the file; the reader takes the first item
 * as VAL would and rounds it.
 */
#include "common/files/ModeFile.h"

#include <cstdint>
#include <string>
#include <utility>

#include "common/files/FieldReader.h"
#include "common/files/FolderLookup.h"
#include "common/files/LineForms.h"
#include "common/files/NumericValue.h"
#include "common/files/PageFile.h"
#include "common/files/SafeFile.h"
#include "common/files/SwitchFile.h"

namespace vant::files {

std::optional<int> readOpeningPage(const std::filesystem::path& dir) {
  std::optional<std::string> bytes = readWholeFile(findInFolder(dir, kModeFile), kRecordFileBytes);
  if (!bytes) return std::nullopt;
  FieldReader reader(std::move(*bytes));
  // Only an empty file yields no item here; a non-numeric item reads as 0.
  const std::optional<double> number = reader.readNumber();
  if (!number) return std::nullopt;
  return roundedInteger<std::int16_t>(*number);
}

bool writeOpeningPage(const std::filesystem::path& dir, std::string_view typed) {
  const std::size_t first = typed.find_first_not_of(' ');
  // "  12 " becomes "12"; a text of only blanks becomes empty, whose value 0 is then refused.
  typed = first == std::string_view::npos
              ? std::string_view()
              : typed.substr(first, typed.find_last_not_of(' ') - first + 1);
  const double value = numericValue(typed);
  // The typed text itself is written, not the number, so "3.7" is stored as "3.7" and rounded only
  // when it is read back.
  if (!(value > 0 && value < kPageCount + 1)) return false;
  return replaceFile(findInFolder(dir, kModeFile), plainLine(typed));
}

bool deleteOpeningPage(const std::filesystem::path& dir) {
  return deleteIfPresent(dir, kModeFile);
}

}  // namespace vant::files
