#pragma once
#include <filesystem>
#include <optional>
#include <string>

#include "common/files/StoredPassword.h"

namespace vant::files {

// PASSWORD.DAT hands a password check from the menu shell to the password gate (the request)
// and the verdict back (the reply, which replaces the request).

using PasswordRequest = StoredPassword;

// nullopt when the file is missing, unreadable or empty, when its first item is a non-empty
// text that does not start with a number, or when the second item is missing.
std::optional<PasswordRequest> readPasswordRequest(const std::filesystem::path& dir);

bool writePasswordRequest(const std::filesystem::path& dir, const PasswordRequest& request);

bool writePasswordReply(const std::filesystem::path& dir, bool granted);

// The first item of the file, or "NO" when there is none; callers treat anything but "NO" as
// permitted, as the old programs did.
std::string readPasswordReply(const std::filesystem::path& dir);

void deletePasswordFile(const std::filesystem::path& dir);

}  // namespace vant::files
