/*
 * Keeps its own hidden flag, so a show or hide reaches the driver only when it changes the
 * pointer's state.
 */
#include "common/machine/MousePointer.h"

#include "common/machine/MouseOps.h"

namespace vant {

bool MousePointer::reset(pc::VirtualPc& pc) {
  present_ = MOUSERESET(pc);
  hidden_ = true;
  return present_;
}

void MousePointer::hide(pc::VirtualPc& pc) {
  if (!present_ || hidden_) return;
  MOUSEHIDE(pc);
  hidden_ = true;
}

void MousePointer::show(pc::VirtualPc& pc) {
  if (!present_ || !hidden_) return;
  MOUSESHOW(pc);
  hidden_ = false;
}

void MousePointer::waitForRelease(pc::VirtualPc& pc) const {
  if (!present_) return;
  // buttons starts at 1 so the state is read at least once before the loop can end.
  int x = 0, y = 0, buttons = 1;
  while (buttons != 0) MOUSESTATE(pc, x, y, buttons);
}

}  // namespace vant
