#pragma once
#include <cstdint>
#include <string>

#include "common/forms/PickEntries.h"

namespace vant {

// Finding an entry by typing the start of its name, as file managers do: the letters typed
// within a second of each other make one prefix, matched without regard to ASCII case
// against the last name of each entry (after its last "\").
class TypeAhead {
 public:
  TypeAhead() { typed_.reserve(kLongestPrefix); }

  // Whether the key is a character that type-ahead takes.
  static bool takes(char c) { return static_cast<unsigned char>(c) >= 32 && c != 127; }

  // The entry to highlight for character c typed at tick now while entry current is
  // highlighted; 0 when none matches. A first letter looks from the entry after current, so
  // that typing it again moves on; further letters look from current itself, so that an entry
  // still matching the longer prefix stays.
  int find(const PickEntries& entries, int current, char c, std::uint32_t now);

 private:
  static constexpr std::size_t kLongestPrefix = 64;
  static constexpr std::uint32_t kTicksPerSecond = 18;

  std::string typed_;
  std::uint32_t lastTick_ = 0;
};

}  // namespace vant
