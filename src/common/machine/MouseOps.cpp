/*
 * Forwards each mouse call to the virtual PC's mouse, turning text cells into pixels where a call
 * takes rows and columns.
 */
#include "common/machine/MouseOps.h"

namespace vant {

bool MOUSERESET(pc::VirtualPc& pc) {
  return pc.mouse().reset();
}
void MOUSESHOW(pc::VirtualPc& pc) {
  pc.mouse().show();
}
void MOUSEHIDE(pc::VirtualPc& pc) {
  pc.mouse().hide();
}

void MOUSESTATE(pc::VirtualPc& pc, int& x, int& y, int& buttons) {
  const pc::MouseReading reading = pc.readMouse();
  x = reading.x;
  y = reading.y;
  buttons = reading.buttons;
}

void MOUSEMOVE(pc::VirtualPc& pc, int x, int y) {
  pc.mouse().moveTo(x, y);
}

void MOUSEAREA(pc::VirtualPc& pc, int topRow, int leftColumn, int bottomRow, int rightColumn) {
  // Rows and columns count from 1 and each is 8 pixels: row 1 gives 0 and column 80 gives 632.
  pc.mouse().setLimits((leftColumn - 1) * 8, (topRow - 1) * 8, (rightColumn - 1) * 8,
                       (bottomRow - 1) * 8);
}

}  // namespace vant
