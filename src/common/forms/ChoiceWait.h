#pragma once
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "common/machine/MousePointer.h"
#include "common/screen/Button.h"
#include "common/screen/HeaderLine.h"
#include "pc/VirtualPc.h"

namespace vant {

// A left click (the left button alone) inside area stands for key.
struct ClickKey {
  HitArea area;
  std::string_view key;
};

// One pass of a screen's wait: the key, upper-cased, or the key of a clicked area ("" when
// neither came). With a clock, redraws it when the time has changed.
std::string pollChoice(pc::VirtualPc& pc, const MousePointer& pointer,
                       std::span<const ClickKey> clicks, ClockRefresher* clock = nullptr);

// Waits until a pass gives one of the accepted keys and returns it.
std::string waitForChoice(pc::VirtualPc& pc, const MousePointer& pointer,
                          std::span<const ClickKey> clicks,
                          std::initializer_list<std::string_view> accepted,
                          ClockRefresher* clock = nullptr);

}  // namespace vant
