#pragma once
#include <string>

#include "pc/VirtualPc.h"

namespace vant::shell {

// The menu's single-line entry on the text cells of the graphics screen, in the current text
// colour on black, at the cursor's row from column on. position is where the next character
// goes (1 = the first). Takes Backspace, Enter and the characters " " to "z"; returns at Enter.
void CELLINPUT(pc::VirtualPc& pc, std::string& text, int column, int& position, int maxLength);

}  // namespace vant::shell
