/*
 * Thin key helpers over the virtual PC: reading, waiting, case folding of ordinary keys, and the
 * keyboard switches.
 */
#include "common/machine/Keys.h"

#include "pc/text/Ascii.h"

namespace vant {

std::string readKey(pc::VirtualPc& pc) {
  return pc.readKey();
}

std::string waitKeys(pc::VirtualPc& pc, int n) {
  std::string keys;
  // Polls without pausing; only non-empty reads count, so n extended keys still take n presses.
  for (int taken = 0; taken < n;) {
    std::string k = pc.readKey();
    if (k.empty()) continue;
    keys += k;
    ++taken;
  }
  return keys;
}

std::string upperKey(std::string_view key) {
  std::string up(key);
  // The size test keeps the scan-code byte of an extended key from being folded.
  if (up.size() == 1) up[0] = ascii::upper(up[0]);
  return up;
}

void STUFFKEYS(pc::VirtualPc& pc, std::string_view keys) {
  if (!pc.keyboard().stuff(keys)) pc.beep();
}
void NUMLOCKON(pc::VirtualPc& pc) {
  pc.keyboard().setNumLock(true);
}
void NUMLOCKOFF(pc::VirtualPc& pc) {
  pc.keyboard().setNumLock(false);
}
bool CTRLDOWN(pc::VirtualPc& pc) {
  return pc.keyboard().ctrlHeld();
}
void WAITTICKS(pc::VirtualPc& pc, int n) {
  pc.waitTicks(n);
}

}  // namespace vant
