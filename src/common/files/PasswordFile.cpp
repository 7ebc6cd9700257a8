/*
 * Manages PASSWORD.DAT, which findInFolder locates in dir. The file carries a request (a check
 * number and then a text) from one program and a reply ("YES" or "NO") back from the other. Each
 * is written as one quoted record through replaceFile, so the reply takes the request's place.
 * Reading a request is strict and fails on malformed content, while reading a reply falls back to
 * "NO".
 */
#include "common/files/PasswordFile.h"

#include <string_view>
#include <system_error>

#include "common/files/FieldReader.h"
#include "common/files/FolderLookup.h"
#include "common/files/LineForms.h"
#include "common/files/NumericValue.h"
#include "common/files/SafeFile.h"

namespace vant::files {

namespace {

constexpr std::string_view kPasswordFileName = "PASSWORD.DAT";

std::filesystem::path passwordFile(const std::filesystem::path& dir) {
  return findInFolder(dir, kPasswordFileName);
}

}  // namespace

std::optional<PasswordRequest> readPasswordRequest(const std::filesystem::path& dir) {
  std::optional<std::string> bytes = readWholeFile(passwordFile(dir), kRecordFileBytes);
  if (!bytes) return std::nullopt;
  FieldReader reader(std::move(*bytes));
  // Read as text first: a number item turns any text into 0, which must not pass as a number.
  const std::optional<std::string> checkText = reader.readString();
  if (!checkText) return std::nullopt;
  const std::optional<double> checkNumber = leadingNumber(*checkText);
  // An empty first item passes with check number 0. For example, "12abc" gives 12, and "abc"
  // rejects the whole request.
  if (!checkNumber && !checkText->empty()) return std::nullopt;
  std::optional<std::string> storedText = reader.readString();
  if (!storedText) return std::nullopt;
  return PasswordRequest{checkNumber.value_or(0), std::move(*storedText)};
}

bool writePasswordRequest(const std::filesystem::path& dir, const PasswordRequest& request) {
  return replaceFile(passwordFile(dir), quotedRecordLine({request.checkNumber, request.text}));
}

bool writePasswordReply(const std::filesystem::path& dir, bool granted) {
  return replaceFile(passwordFile(dir), quotedRecordLine({granted ? "YES" : "NO"}));
}

std::string readPasswordReply(const std::filesystem::path& dir) {
  // A missing or unreadable file, or one with no first item, reads as "NO".
  std::string reply = "NO";
  if (std::optional<std::string> bytes = readWholeFile(passwordFile(dir), kRecordFileBytes)) {
    FieldReader reader(std::move(*bytes));
    if (std::optional<std::string> first = reader.readString()) reply = std::move(*first);
  }
  return reply;
}

void deletePasswordFile(const std::filesystem::path& dir) {
  const std::filesystem::path file = passwordFile(dir);
  std::error_code error;
  // The error_code overloads keep both calls from throwing, and any failure to check or remove the
  // file is ignored, since nothing is returned.
  if (std::filesystem::exists(file, error)) std::filesystem::remove(file, error);
}

}  // namespace vant::files
