/*
 * Keeps one host folder per letter A-Z in a fixed array, where an empty path means no drive, and
 * works out which letter a new drive could take.
 */
#include "pc/dos/DriveTable.h"

namespace vant::pc::dos {

char driveLetter(char c) {
  if (c >= 'a' && c <= 'z') return static_cast<char>(c - 'a' + 'A');
  return c >= 'A' && c <= 'Z' ? c : 0;
}

void DriveTable::assign(char letter, std::filesystem::path folder) {
  if (const char l = driveLetter(letter)) folders_[l - 'A'] = std::move(folder);
}

void DriveTable::remove(char letter) {
  if (const char l = driveLetter(letter)) folders_[l - 'A'].clear();
}

const std::filesystem::path* DriveTable::folder(char letter) const {
  const char l = driveLetter(letter);
  if (!l || folders_[l - 'A'].empty()) return nullptr;
  return &folders_[l - 'A'];
}

// With C:, D: and F: taken, hole becomes E and is returned at F; with only C: and D:, no drive
// follows the hole, so the result is nullopt.
std::optional<char> DriveTable::gapAfterC() const {
  std::optional<char> hole;
  for (char l = 'C'; l <= 'Z'; ++l) {
    if (!has(l) && !hole) hole = l;
    if (has(l) && hole) return hole;
  }
  return std::nullopt;
}

// Scanning down from Z, the highest drive at C: or above decides; A: and B: alone still give C.
std::optional<char> DriveTable::nextFreeLetter() const {
  for (char l = 'Z'; l >= 'A'; --l) {
    if (has(l) && l >= 'C')
      return l == 'Z' ? std::nullopt : std::optional<char>(static_cast<char>(l + 1));
  }
  return 'C';
}

}  // namespace vant::pc::dos
