#pragma once
#include "pc/VirtualPc.h"

namespace vant {

// The mouse driver calls. Until MOUSERESET finds a driver every other call does nothing
// and MOUSESTATE answers 0, 0, 0.
bool MOUSERESET(pc::VirtualPc& pc);
void MOUSESHOW(pc::VirtualPc& pc);
void MOUSEHIDE(pc::VirtualPc& pc);
void MOUSESTATE(pc::VirtualPc& pc, int& x, int& y, int& buttons);
void MOUSEMOVE(pc::VirtualPc& pc, int x, int y);
// Confines the pointer to text rows and columns in units of 8 pixels.
void MOUSEAREA(pc::VirtualPc& pc, int topRow, int leftColumn, int bottomRow, int rightColumn);

}  // namespace vant
