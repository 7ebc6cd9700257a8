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

 private:
  bool present_ = false;
  bool hidden_ = true;
};

}  // namespace vant
