/*
 * Checks the command tail for the menu's marker; any other tail gets a refusal on a cleared text
 * screen and a wait for one key.
 */
#include "common/machine/CommandTail.h"

#include "common/machine/Keys.h"
#include "common/screen/ScreenOps.h"

namespace vant {

bool startedByMenu(pc::VirtualPc& pc, std::string_view commandTail) {
  if (commandTail.starts_with(' ')) commandTail.remove_prefix(1);
  if (commandTail == "2.0") return true;
  setTextScreen(pc);
  clearScreen(pc);
  print(pc, "This module runs only as part of Orvaldex VANT (tm)  V2.0");
  pc.presentIfChanged();
  waitKeys(pc, 1);
  return false;
}

}  // namespace vant
