/*
 * pollChoice makes one pass over the keyboard, the mouse and an optional clock; waitForChoice
 * repeats such passes until the key is one of those accepted. The upper-cased key of the pass
 * gives way to a left click in a listed area.
 */
#include "common/forms/ChoiceWait.h"

#include <algorithm>

#include "common/machine/Keys.h"
#include "common/machine/MouseOps.h"

namespace vant {

std::string pollChoice(pc::VirtualPc& pc, const MousePointer& pointer,
                       std::span<const ClickKey> clicks, ClockRefresher* clock) {
  std::string key = upperKey(readKey(pc));
  if (pointer.present()) {
    int x = 0, y = 0, buttons = 0;
    MOUSESTATE(pc, x, y, buttons);
    // Only the left button alone counts; with two buttons held the key stays.
    if (buttons == 1) {
      // There is no break, so where areas overlap the last matching one in clicks wins.
      for (const ClickKey& click : clicks) {
        if (click.area.contains(x, y)) key = click.key;
      }
    }
  }
  if (clock) clock->poll(pc);
  return key;
}

std::string waitForChoice(pc::VirtualPc& pc, const MousePointer& pointer,
                          std::span<const ClickKey> clicks,
                          std::initializer_list<std::string_view> accepted, ClockRefresher* clock) {
  for (;;) {
    std::string key = pollChoice(pc, pointer, clicks, clock);
    // Busy-waits: each pass returns at once, with "" when nothing came.
    if (std::find(accepted.begin(), accepted.end(), key) != accepted.end()) return key;
  }
}

}  // namespace vant
