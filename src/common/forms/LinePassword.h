#pragma once
#include <string>
#include <string_view>

#include "common/files/StoredPassword.h"

namespace vant {

// Encodes the first six characters of typed, as entered with keyCount keys (0 to 6):
// keyCount 0 gives check number 0 and the empty text; otherwise six letters and digits.
StoredPassword encodeLinePassword(std::string_view typed, int keyCount);

// The check number of a key count: 0 for none, a different positive value for 1 to 6.
double linePasswordCheckNumber(int keyCount);

// Whether typed (with keyCount keys) opens stored: check numbers compared as their
// plain decimal texts, stored texts compared exactly.
bool linePasswordMatches(double storedCheckNumber, std::string_view storedText,
                         std::string_view typed, int keyCount);

}  // namespace vant
