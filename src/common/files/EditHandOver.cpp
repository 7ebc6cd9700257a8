/*
 * Reads and writes APP.DAT, a page file name then a line number, through FieldReader and
 * quotedRecordLine. Reading needs the name item; the number is optional and kept only when it
 * names a line of a page.
 */
#include "common/files/EditHandOver.h"

#include <cstdint>
#include <utility>

#include "common/files/FieldReader.h"
#include "common/files/FolderLookup.h"
#include "common/files/LineForms.h"
#include "common/files/NumericValue.h"
#include "common/files/PageFile.h"
#include "common/files/SafeFile.h"

namespace vant::files {

std::optional<EditHandOver> readEditHandOver(const std::filesystem::path& dir) {
  std::optional<std::string> bytes =
      readWholeFile(findInFolder(dir, kEditHandOverFile), kRecordFileBytes);
  if (!bytes) return std::nullopt;
  FieldReader reader(std::move(*bytes));
  std::optional<std::string> name = reader.readString();
  if (!name) return std::nullopt;
  EditHandOver handOver{.pageFileName = std::move(*name)};
  const std::optional<std::int16_t> line =
      roundedInteger<std::int16_t>(reader.readNumber().value_or(0));
  if (line && *line >= 1 && *line <= kLinesPerPage) handOver.lineNumber = *line;
  return handOver;
}

bool writeEditHandOver(const std::filesystem::path& dir, const EditHandOver& handOver) {
  return replaceFile(findInFolder(dir, kEditHandOverFile),
                     quotedRecordLine({handOver.pageFileName, handOver.lineNumber}));
}

}  // namespace vant::files
