/*
 * Reads and writes WHERE123.DAT, three quoted record lines holding the returning flag, view mode
 * and current page. Reading rounds each item to a 16-bit integer and gives nullopt for any
 * missing, unfitting or out-of-range mode value, so a damaged file means a fresh start. Writing
 * always sets the flag to 1 and refuses pages outside 1 to kPageCount.
 */
#include "common/files/WhereFile.h"

#include <cstdint>
#include <string>
#include <utility>

#include "common/files/FieldReader.h"
#include "common/files/FolderLookup.h"
#include "common/files/LineForms.h"
#include "common/files/NumericValue.h"
#include "common/files/PageFile.h"
#include "common/files/SafeFile.h"

namespace vant::files {

namespace {

std::optional<std::int16_t> readInteger(FieldReader& reader) {
  const std::optional<double> number = reader.readNumber();
  // Both a missing number and one that does not fit 16 bits give nullopt.
  return number ? roundedInteger<std::int16_t>(*number) : std::nullopt;
}

}  // namespace

std::optional<ReturnPoint> readReturnPoint(const std::filesystem::path& dir) {
  std::optional<std::string> bytes = readWholeFile(findInFolder(dir, kWhereFile), kRecordFileBytes);
  if (!bytes) return std::nullopt;
  FieldReader reader(std::move(*bytes));
  const std::optional<std::int16_t> returning = readInteger(reader);
  const std::optional<std::int16_t> mode = readInteger(reader);
  const std::optional<std::int16_t> page = readInteger(reader);
  if (!returning || !mode || !page) return std::nullopt;
  if (*mode != 0 && *mode != 1) return std::nullopt;
  // Any flag other than 1, for example 0 or 2, still gives a point, with returning false; the page
  // is not range-checked here.
  return ReturnPoint{.returning = *returning == 1,
                     .viewMode = *mode == 1 ? ViewMode::Page : ViewMode::Titles,
                     .currentPage = *page};
}

bool writeReturnPoint(const std::filesystem::path& dir, ViewMode viewMode, int currentPage) {
  // Checked before writing so that nothing is replaced for a page the next start would not take.
  if (currentPage < 1 || currentPage > kPageCount) return false;
  // The view mode's enumerator values 0 and 1 are exactly what readReturnPoint accepts, and the
  // line order matches its reading order.
  const std::string bytes = quotedRecordLine({1}) + quotedRecordLine({static_cast<int>(viewMode)}) +
                            quotedRecordLine({currentPage});
  return replaceFile(findInFolder(dir, kWhereFile), bytes);
}

}  // namespace vant::files
