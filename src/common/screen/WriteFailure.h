#pragma once
#include <cerrno>
#include <string>
#include <string_view>

#include "pc/VirtualPc.h"

namespace vant {

// The line a failed write of a data file shows: "Disk full: cannot write NAME" when the disk
// (or the user's quota) is full, "Cannot write NAME" for any other reason.
std::string writeFailureText(std::string_view name, int error);

// Shows that line on the screen in use, with a beep: on the graphics screen across the bottom
// row until a key is pressed or three seconds pass, then the row is put back as it was; on the
// text screen as a line of its own. Call it straight after the failed write, whose errno tells
// the reason.
void showWriteFailure(pc::VirtualPc& pc, std::string_view name, int error = errno);

}  // namespace vant
