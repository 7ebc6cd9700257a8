#pragma once
#include <string>

#include "common/machine/MousePointer.h"
#include "common/screen/HeaderLine.h"
#include "pc/VirtualPc.h"

namespace vant {

// The line password dialogs of setup and the editor (GETUSERP). Only printable characters of
// the PC set are taken into a password; other keys are passed over.

// Asks for a new password of up to six characters, shows it, and returns its stored form
// once the user accepts it ("A"); "C" asks again. There is no way to cancel: Enter alone gives
// the empty password (check number 0, empty text).
void PasswordEntry(pc::VirtualPc& pc, MousePointer& pointer, double& checkNumber,
                   std::string& password);

// Three tries at the stored password. A match returns with denied untouched; three misses
// show "Access denied" for about a second and set denied to 1. The window stays for the
// caller to clear. clock: the screen's header clock, redrawn while the user types.
void PasswordCheck(pc::VirtualPc& pc, MousePointer& pointer, double checkNumber,
                   const std::string& password, int& denied, ClockRefresher* clock = nullptr);

// Whether a key may be part of a password.
bool isPasswordCharacter(const std::string& key);

}  // namespace vant
