#pragma once
#include <string>
#include <string_view>

#include "common/forms/PickListEntries.h"
#include "pc/VirtualPc.h"

namespace vant {

// VGAPICK: a list in a framed window over the current screen, from which the user picks one
// entry with the arrow keys, the mouse or by typing the start of its name. Enter sets result
// from the chosen entry by the mode's rule; Esc leaves it as it was, and so does a list with
// nothing to show, which returns at once without drawing. The screen under the window is
// restored and the pointer is left hidden.
//
// path: the drive (directories) or folder (files) to list; code is accepted and never set.
// topRow, leftColumn: text cell of the first entry's row and of the window; the list never
// reaches below the row bottomLimit; entries are shown padded or cut to width characters.
void PickList(pc::VirtualPc& pc, std::string_view path, std::string& result, PickMode mode,
              int code, int topRow, int leftColumn, int bottomLimit, int width);

}  // namespace vant
