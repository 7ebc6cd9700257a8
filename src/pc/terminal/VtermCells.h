#pragma once
#include <vterm.h>

#include "pc/terminal/VtermTextScreen.h"

namespace vant::pc {

// The text screen's cells as libvterm has them, the lines scrolled off its top among them.
struct VtermCells {
  // The cell shown at a place of the screen: the live screen's, or one scrolled off.
  static bool shown(const VtermTextScreen& screen, int row, int column, VTermScreenCell& cell);
  // libvterm's line that leaves the top of the screen, kept to scroll back to.
  static void keep(VtermTextScreen& screen, int columns, const VTermScreenCell* cells);
};

}  // namespace vant::pc
