#pragma once
#include <array>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vant::files {

inline constexpr std::string_view kMasterFile = "MASTER.DAT";
inline constexpr std::string_view kMasterLogFile = "MASTER.LOG";
inline constexpr int kIconCount = 8;
inline constexpr int kMasterPasswordLimit = 50;
inline constexpr std::size_t kMasterPasswordWidth = 40;
// 50 passwords with their flags, and the hashes that stand for them.
inline constexpr std::size_t kMasterFileBytes = 64 * 1024;
// The log grows with every logged use until the setup program shows and deletes it.
inline constexpr std::size_t kMasterLogBytes = 1024 * 1024;

struct MasterPassword {
  // A password hash as the file holds it; or a password in the clear, from an older file or
  // just typed, which the writer hashes. Never with the "*" logging mark.
  std::string password;
  bool logged = false;
  std::array<int, kIconCount> access{};  // F1 to F8: only exactly 1 opens the icon

  bool operator==(const MasterPassword&) const = default;
};

// MASTER.DAT: which function-key icons ask for a password, and the passwords that open them.
struct MasterList {
  std::array<int, kIconCount> protection{};  // F1 to F8: only exactly 1 asks
  std::vector<MasterPassword> passwords;     // password number k at index k - 1

  bool operator==(const MasterList&) const = default;
};

// Whether a stored password is a hash made by hashMasterPassword rather than clear text.
bool isPasswordHash(std::string_view password);
// A salted one-way hash of a typed password, for MASTER.DAT; nullopt when memory runs out.
std::optional<std::string> hashMasterPassword(std::string_view typed);

// The setup program's read: always 50 passwords. Without a file every icon is protected and
// password 1, still empty, is logged and opens all of them.
MasterList readMasterListForEditing(const std::filesystem::path& dir);
// The same; shortened tells whether the file held more than the editor can keep: a record after
// the 50th, or a password in the clear longer than 40 characters (cut to 40 here). Saving the
// list then shortens the file.
MasterList readMasterListForEditing(const std::filesystem::path& dir, bool& shortened);

// The menu's read: the passwords up to the first empty one. nullopt: no file, no icon protected.
std::optional<MasterList> readMasterListForCheck(const std::filesystem::path& dir);

// Writes the protection line and the passwords up to the first one that is empty once its
// trailing blanks are gone, hashing each one that is still in the clear. With password 1 empty
// nothing is written at all and the result is true. False when hashing or writing fails; the
// old file then stays.
bool writeMasterList(const std::filesystem::path& dir, const MasterList& list);

bool deleteMasterList(const std::filesystem::path& dir);

// icon is 1 to 8 for F1 to F8.
bool iconIsProtected(const MasterList& list, int icon);

struct IconCheck {
  bool allowed = false;
  int passwordNumber = 0;  // the password that matched, 0 when none did
  bool logged = false;     // its use goes into MASTER.LOG
};
// The first password, in file order, that equals typed and opens the icon; a list without
// passwords lets every icon open. A hash is only tried when it was made with this system's
// cost, so a damaged file cannot make a check take any amount of time or memory.
IconCheck checkIconPassword(const MasterList& list, int icon, std::string_view typed);

// Appends "#N..Fi...date..time": the number of the password used, never the password itself.
bool appendMasterLog(const std::filesystem::path& dir, int passwordNumber, int icon,
                     std::string_view date, std::string_view time);

// The log's lines, oldest first; nullopt when there is no log.
std::optional<std::vector<std::string>> readMasterLog(const std::filesystem::path& dir);

bool deleteMasterLog(const std::filesystem::path& dir);

}  // namespace vant::files
