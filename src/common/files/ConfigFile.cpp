/*
 * Reads and writes CONFIG.IFO as one quoted record of four items: drive, install directory,
 * reserved item and blanking switch. Reading takes at most kRecordFileBytes through FieldReader,
 * and writing passes quotedRecordLine's output to replaceFile. The item order must match between
 * the two functions, or a written file would read back with its items shifted.
 */
#include "common/files/ConfigFile.h"

#include <utility>

#include "common/files/FieldReader.h"
#include "common/files/FolderLookup.h"
#include "common/files/LineForms.h"
#include "common/files/SafeFile.h"

namespace vant::files {

std::optional<InstallConfig> readInstallConfig(const std::filesystem::path& dir) {
  std::optional<std::string> bytes =
      readWholeFile(findInFolder(dir, kConfigFile), kRecordFileBytes);
  if (!bytes) return std::nullopt;
  FieldReader reader(std::move(*bytes));
  InstallConfig config;
  // Each missing item reads as "": readString returns nullopt once the reader is at its end, so a
  // file with only a drive gives three empty items.
  for (std::string* item :
       {&config.installDrive, &config.installDirectory, &config.reserved, &config.blankingSwitch}) {
    *item = reader.readString().value_or("");
  }
  return config;
}

bool writeInstallConfig(const std::filesystem::path& dir, const InstallConfig& config) {
  return replaceFile(findInFolder(dir, kConfigFile),
                     quotedRecordLine({config.installDrive, config.installDirectory,
                                       config.reserved, config.blankingSwitch}));
}

}  // namespace vant::files
