/*
 * Maps each protected menu action to its file and reads, writes or deletes the stored password
 * there, each time finding the file in dir by its DOS name. Reading has three outcomes: a name
 * that is surely absent leaves the action open; a file that reads as two items gives its check
 * number and text; anything else present gives the locked value with kUnmatchableCheckNumber.
 * Writing replaces the whole file with one quoted record line of check number and text. Deleting
 * goes through deleteIfPresent, so deleting a password that is already gone still succeeds.
 */
#include "common/files/StoredPasswordFile.h"

#include <string>
#include <system_error>
#include <utility>

#include "common/files/FieldReader.h"
#include "common/files/FolderLookup.h"
#include "common/files/LineForms.h"
#include "common/files/NumericValue.h"
#include "common/files/SafeFile.h"
#include "common/files/SwitchFile.h"

namespace vant::files {

std::string_view storedPasswordFileName(ProtectedAction action) {
  switch (action) {
    case ProtectedAction::DosExit:
      return "DOSEXIT1.IFO";
    case ProtectedAction::Setup:
      return "SETEXIT1.IFO";
    case ProtectedAction::Editor:
      return "APPEXIT1.IFO";
  }
  // Reached only for a value outside the three enumerators, such as one cast from an integer; it
  // falls back to the DOS exit file.
  return "DOSEXIT1.IFO";
}

std::optional<StoredPassword> readStoredPassword(const std::filesystem::path& dir,
                                                 ProtectedAction action) {
  const std::filesystem::path file = findInFolder(dir, storedPasswordFileName(action));
  std::error_code error;
  // Only a name that is surely absent leaves the action open; anything else there locks it.
  if (std::filesystem::symlink_status(file, error).type() ==
      std::filesystem::file_type::not_found) {
    return std::nullopt;
  }
  const StoredPassword locked{kUnmatchableCheckNumber, ""};
  std::optional<std::string> bytes = readWholeFile(file, kRecordFileBytes);
  // The name exists but its bytes could not be had, so the action stays locked instead of opening.
  if (!bytes) return locked;
  FieldReader reader(std::move(*bytes));
  // Read as text first: a number item turns any text into 0, the check number of no password.
  const std::optional<std::string> checkText = reader.readString();
  std::optional<std::string> storedText = reader.readString();
  // A file with fewer than two items is treated as damaged.
  if (!checkText || !storedText) return locked;
  const std::optional<double> checkNumber = leadingNumber(*checkText);
  // Text that yields no number locks the action; an empty first item instead reads as check number
  // 0.
  if (!checkNumber && !checkText->empty()) return locked;
  return StoredPassword{checkNumber.value_or(0), std::move(*storedText)};
}

bool writeStoredPassword(const std::filesystem::path& dir, ProtectedAction action,
                         const StoredPassword& password) {
  return replaceFile(findInFolder(dir, storedPasswordFileName(action)),
                     quotedRecordLine({password.checkNumber, password.text}));
}

bool deleteStoredPassword(const std::filesystem::path& dir, ProtectedAction action) {
  return deleteIfPresent(dir, storedPasswordFileName(action));
}

}  // namespace vant::files
