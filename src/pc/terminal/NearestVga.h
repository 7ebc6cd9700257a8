#pragma once
#include <cstdint>

#include "pc/video/Palette.h"

namespace vant::pc {

// The VGA colour (0-15) that looks nearest to a colour, for programs that ask for more
// colours than the adapter has.
int nearestVga(Rgb colour);
// The same for a colour of xterm's 256-colour palette; 0-15 are the VGA colours themselves
// (in ANSI order).
int xterm256ToVga(int index);

}  // namespace vant::pc
