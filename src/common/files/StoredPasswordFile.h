#pragma once
#include <filesystem>
#include <optional>
#include <string_view>

#include "common/files/StoredPassword.h"

namespace vant::files {

// The actions of the menu that DOSEXIT1.IFO, SETEXIT1.IFO and APPEXIT1.IFO protect: while its
// file exists, an action asks for the password the file holds.
enum class ProtectedAction { DosExit, Setup, Editor };

std::string_view storedPasswordFileName(ProtectedAction action);

// Stands for a file that is present but unreadable. Every real check number is 0 or positive,
// so no typed password matches it: a damaged file keeps its action locked rather than open.
inline constexpr double kUnmatchableCheckNumber = -1;

// nullopt: the action is not protected.
std::optional<StoredPassword> readStoredPassword(const std::filesystem::path& dir,
                                                 ProtectedAction action);

bool writeStoredPassword(const std::filesystem::path& dir, ProtectedAction action,
                         const StoredPassword& password);

bool deleteStoredPassword(const std::filesystem::path& dir, ProtectedAction action);

}  // namespace vant::files
