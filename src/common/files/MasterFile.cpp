/*
 * Keeps MASTER.DAT, the protection flags for F1 to F8 followed by up to 50 records of a password
 * and its own eight access flags, and MASTER.LOG, the record of logged uses. Every read goes
 * through FieldReader: one flag line, then records whose password may start with "*" to mark
 * logging. Passwords are stored as libsodium Argon2id strings; clear ones from older files are
 * compared directly and hashed when the list is next written. The editor's read always gives 50
 * slots, while the menu's read stops at the first empty record.
 */
#include "common/files/MasterFile.h"

#include <sodium.h>

#include <cstdint>
#include <utility>

#include "common/files/FieldReader.h"
#include "common/files/FolderLookup.h"
#include "common/files/LineForms.h"
#include "common/files/NumericValue.h"
#include "common/files/SafeFile.h"
#include "common/files/SwitchFile.h"

namespace vant::files {

namespace {

constexpr char kLoggedMark = '*';
// A function key is checked against up to 50 hashes in turn, so one must cost about 2 ms, not
// the 150 ms of libsodium's interactive level: still a salted Argon2id a file thief must attack
// one password at a time.
constexpr unsigned long long kHashPasses = 3;
// 2 << 20 is 2,097,152 bytes, 2 MiB.
constexpr std::size_t kHashMemoryBytes = 2 << 20;

std::optional<FieldReader> openMasterFile(const std::filesystem::path& dir) {
  std::optional<std::string> bytes =
      readWholeFile(findInFolder(dir, kMasterFile), kMasterFileBytes);
  if (!bytes) return std::nullopt;
  return FieldReader(std::move(*bytes));
}

// Values that do not fit an integer count as 0: neither protects nor opens anything.
void readFlags(FieldReader& reader, std::array<int, kIconCount>& flags) {
  for (int& flag : flags) {
    // A missing item reads as 0, and so does 40000, which no 16-bit integer holds.
    flag = roundedInteger<std::int16_t>(reader.readNumber().value_or(0)).value_or(0);
  }
}

MasterPassword readRecord(FieldReader& reader) {
  MasterPassword record;
  record.password = reader.readString().value_or("");
  // "*secret" is read as password "secret" with logging on; the mark never stays in the password.
  if (!record.password.empty() && record.password.front() == kLoggedMark) {
    record.logged = true;
    record.password.erase(0, 1);
  }
  readFlags(reader, record.access);
  return record;
}

std::string_view withoutTrailingBlanks(std::string_view text) {
  // For a text of only blanks, find_last_not_of gives npos, and npos + 1 wraps to 0, so the result
  // is empty.
  return text.substr(0, text.find_last_not_of(' ') + 1);
}

bool passwordMatches(const std::string& stored, std::string_view typed) {
  // Clear text must match exactly, trailing blanks included.
  if (!isPasswordHash(stored)) return stored == typed;
  if (sodium_init() < 0) return false;
  // A hash whose parameters differ from kHashPasses and kHashMemoryBytes is never verified; it
  // simply fails to match.
  return crypto_pwhash_str_needs_rehash(stored.c_str(), kHashPasses, kHashMemoryBytes) == 0 &&
         crypto_pwhash_str_verify(stored.c_str(), typed.data(), typed.size()) == 0;
}

}  // namespace

bool isPasswordHash(std::string_view password) {
  return password.starts_with(crypto_pwhash_STRPREFIX);
}

std::optional<std::string> hashMasterPassword(std::string_view typed) {
  if (sodium_init() < 0) return std::nullopt;
  // crypto_pwhash_str writes a NUL-terminated string into this buffer, so it converts directly to
  // std::string.
  char hash[crypto_pwhash_STRBYTES];
  if (crypto_pwhash_str(hash, typed.data(), typed.size(), kHashPasses, kHashMemoryBytes) != 0) {
    return std::nullopt;
  }
  return std::string(hash);
}

MasterList readMasterListForEditing(const std::filesystem::path& dir) {
  bool shortened = false;
  return readMasterListForEditing(dir, shortened);
}

MasterList readMasterListForEditing(const std::filesystem::path& dir, bool& shortened) {
  // Cleared first, so a caller's earlier value cannot carry over.
  shortened = false;
  MasterList list;
  list.passwords.resize(kMasterPasswordLimit);
  std::optional<FieldReader> reader = openMasterFile(dir);
  if (!reader) {
    // Without a file: every icon protected, and password 1, empty, logged and opening all eight.
    list.protection.fill(1);
    list.passwords.front().logged = true;
    list.passwords.front().access.fill(1);
    return list;
  }
  readFlags(*reader, list.protection);
  for (MasterPassword& record : list.passwords) {
    // Slots past the file's last record keep their default: empty, unlogged, no access.
    if (reader->atEnd()) break;
    record = readRecord(*reader);
    // Only clear text is cut to 40; a hash is kept whole, since a cut hash would never verify.
    if (!isPasswordHash(record.password) && record.password.size() > kMasterPasswordWidth) {
      record.password.resize(kMasterPasswordWidth);
      shortened = true;
    }
  }
  // One more record after all 50 slots counts only when it holds a password or the logging mark.
  if (!reader->atEnd()) {
    const MasterPassword beyond = readRecord(*reader);
    if (!beyond.password.empty() || beyond.logged) shortened = true;
  }
  return list;
}

std::optional<MasterList> readMasterListForCheck(const std::filesystem::path& dir) {
  std::optional<FieldReader> reader = openMasterFile(dir);
  if (!reader) return std::nullopt;
  MasterList list;
  readFlags(*reader, list.protection);
  // Stops after 50 records or when the file runs out, whichever comes first.
  while (list.passwords.size() < kMasterPasswordLimit && !reader->atEnd()) {
    MasterPassword record = readRecord(*reader);
    // An empty record ends the list, unless it is logged; an empty logged record is kept.
    if (record.password.empty() && !record.logged) break;
    list.passwords.push_back(std::move(record));
  }
  return list;
}

bool writeMasterList(const std::filesystem::path& dir, const MasterList& list) {
  // With password 1 blank, nothing is written, true is returned, and any existing file stays as it
  // was.
  if (list.passwords.empty() || withoutTrailingBlanks(list.passwords.front().password).empty()) {
    return true;
  }
  const std::array<int, kIconCount>& p = list.protection;
  // The eight protection flags are written as a record of numbers, with no password item.
  std::string bytes = quotedRecordLine({p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7]});
  for (std::size_t k = 0; k < list.passwords.size() && k < kMasterPasswordLimit; ++k) {
    const MasterPassword& record = list.passwords[k];
    const std::string_view password = withoutTrailingBlanks(record.password);
    if (password.empty()) break;
    std::optional<std::string> stored =
        isPasswordHash(password) ? std::string(password) : hashMasterPassword(password);
    if (!stored) return false;
    // The logging mark is added after hashing, so it is never part of what the hash covers.
    if (record.logged) stored->insert(0, 1, kLoggedMark);
    const std::array<int, kIconCount>& a = record.access;
    bytes += quotedRecordLine({*stored, a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7]});
  }
  return replaceFile(findInFolder(dir, kMasterFile), bytes);
}

bool deleteMasterList(const std::filesystem::path& dir) {
  return deleteIfPresent(dir, kMasterFile);
}

bool iconIsProtected(const MasterList& list, int icon) {
  return icon >= 1 && icon <= kIconCount &&
         list.protection[static_cast<std::size_t>(icon - 1)] == 1;
}

IconCheck checkIconPassword(const MasterList& list, int icon, std::string_view typed) {
  // An empty list opens every icon, and the result names no password (number 0).
  if (list.passwords.empty()) return {.allowed = true};
  // An icon outside 1 to 8 is refused whenever there are passwords.
  if (icon < 1 || icon > kIconCount) return {};
  for (std::size_t k = 0; k < list.passwords.size(); ++k) {
    const MasterPassword& record = list.passwords[k];
    // Access first: it is free to test, a hash is not.
    if (record.access[static_cast<std::size_t>(icon - 1)] != 1) continue;
    if (passwordMatches(record.password, typed)) {
      return {.allowed = true, .passwordNumber = static_cast<int>(k + 1), .logged = record.logged};
    }
  }
  return {};
}

bool appendMasterLog(const std::filesystem::path& dir, int passwordNumber, int icon,
                     std::string_view date, std::string_view time) {
  // Password 3 on F5 gives "#3..F5..." followed by the date, "..", and the time.
  std::string line = "#" + std::to_string(passwordNumber) + "..F" + std::to_string(icon) + "...";
  line += date;
  line += "..";
  line += time;
  return appendLines(findInFolder(dir, kMasterLogFile), plainLine(line));
}

std::optional<std::vector<std::string>> readMasterLog(const std::filesystem::path& dir) {
  std::optional<std::string> bytes =
      readWholeFile(findInFolder(dir, kMasterLogFile), kMasterLogBytes);
  if (!bytes) return std::nullopt;
  FieldReader reader(std::move(*bytes));
  std::vector<std::string> lines;
  while (std::optional<std::string> line = reader.readLine()) lines.push_back(std::move(*line));
  return lines;
}

bool deleteMasterLog(const std::filesystem::path& dir) {
  return deleteIfPresent(dir, kMasterLogFile);
}

}  // namespace vant::files
