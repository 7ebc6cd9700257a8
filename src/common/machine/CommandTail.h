#pragma once
#include <string_view>

#include "pc/VirtualPc.h"

namespace vant {

// Setup and the editor run only as the menu starts them, with the tail "2.0" (after the blank
// that follows the program's name). Any other tail gets the refusal on a cleared text screen
// and waits for a key; the program then ends.
bool startedByMenu(pc::VirtualPc& pc, std::string_view commandTail);

}  // namespace vant
