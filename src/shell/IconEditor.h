#pragma once
#include "common/files/ModuleFile.h"
#include "common/machine/MousePointer.h"
#include "pc/VirtualPc.h"

namespace vant::shell {

// The icon application editor of the main screen: the application of function key n (1 to 8)
// or of the Esc exit (9), saved to or deleted from its MODULEn.DAT.
class IconEditor {
 public:
  IconEditor(pc::VirtualPc& pc, MousePointer& pointer, int module)
      : pc_(pc), pointer_(pointer), module_(module) {}
  void run();

 private:
  void drawWindow();
  void drawFields();
  void drawCommandBar();
  void changeFields();

  pc::VirtualPc& pc_;
  MousePointer& pointer_;
  int module_;
  files::IconApp app_;
};

}  // namespace vant::shell
