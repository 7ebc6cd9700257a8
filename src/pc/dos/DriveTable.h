#pragma once
#include <array>
#include <filesystem>
#include <optional>

namespace vant::pc::dos {

// Drive letters and the host folders they stand for. A letter without a folder is no drive;
// a folder that is missing or unreadable is a drive that is not ready, as a floppy drive
// without a disk was.
class DriveTable {
 public:
  // Letters are taken in either case; anything but A-Z is ignored.
  void assign(char letter, std::filesystem::path folder);
  void remove(char letter);

  // nullptr when the letter has no drive.
  const std::filesystem::path* folder(char letter) const;
  bool has(char letter) const { return folder(letter) != nullptr; }

  // The first letter from C: on that has no drive while a later one has: the hole that
  // would end a scan for the last drive early. nullopt when the drives run on without one.
  std::optional<char> gapAfterC() const;
  // The letter after the last drive, nullopt when Z: is taken.
  std::optional<char> nextFreeLetter() const;

 private:
  std::array<std::filesystem::path, 26> folders_;  // empty: no drive
};

// The letter upper-cased; 0 for anything that is not a letter.
char driveLetter(char c);

}  // namespace vant::pc::dos
