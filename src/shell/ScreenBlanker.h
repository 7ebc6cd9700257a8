#pragma once
#include "pc/VirtualPc.h"
#include "shell/TimedTest.h"

namespace vant::shell {

// The screen blanker: a black screen with a small box of the user's logo and a clock, which
// moves to a random place every 5 seconds, until a key comes (it is taken, and does nothing
// else) or the timed application's time, which raises the timed flag. The mouse does not end
// it; the caller rebuilds its screen afterwards.
class ScreenBlanker {
 public:
  ScreenBlanker(pc::VirtualPc& pc, TimedTest& timed) : pc_(pc), timed_(timed) {}
  void run();

 private:
  pc::VirtualPc& pc_;
  TimedTest& timed_;
};

}  // namespace vant::shell
