#pragma once
#include "pc/VirtualPc.h"

namespace vant {

// The pointer as a screen sees it: hidden while the program draws, shown while it waits.
// Hiding or showing twice is harmless (the driver counts, this does not), and without a
// mouse both do nothing.
class MousePointer {
 public:
  // MOUSERESET: finds the driver; the pointer is then hidden.
  bool reset(pc::VirtualPc& pc);
  bool present() const { return present_; }
  void hide(pc::VirtualPc& pc);
  void show(pc::VirtualPc& pc);
  // After a screen that reset the driver itself (the pick list): the pointer is hidden now.
  void assumeHidden() { hidden_ = true; }
  // Waits until no button is held (at once without a mouse).
  void waitForRelease(pc::VirtualPc& pc) const;

 private:
  bool present_ = false;
  bool hidden_ = true;
};

}  // namespace vant
