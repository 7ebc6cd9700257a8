/*
 * Runs the screen blanker. It clears the screen, then repeatedly draws a box holding three logo
 * lines at a random place and keeps it there for five seconds while refreshing a clock line under
 * them. It then erases the box. Every pass of that wait returns as soon as a key is read or the
 * clock text matches the timed test, which raises its flag first. The logo is read from the
 * current folder, or the built-in one is used.
 */
#include "shell/ScreenBlanker.h"

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>

#include "common/files/LogoFile.h"
#include "common/machine/Keys.h"
#include "common/machine/TimeTexts.h"
#include "common/screen/DRAWVGA.h"
#include "common/screen/HeaderLine.h"
#include "common/screen/ScreenOps.h"
#include "common/screen/TextDraw.h"
#include "pc/time/Clock.h"

namespace vant::shell {
namespace {

// The box stays 5 seconds in one place.
constexpr std::uint32_t kStayTicks = static_cast<std::uint32_t>(5 * pc::Clock::kTicksPerSecond);
// The tick counter starts again at midnight.
constexpr std::uint32_t kTicksPerDay = 0x1800B0;

// Wraps past midnight: start 0x1800A0 and now 0x10 give 0x10 + 0x1800B0 - 0x1800A0 = 0x20, which
// is 32 ticks.
std::uint32_t ticksSince(std::uint32_t start, std::uint32_t now) {
  return now >= start ? now - start : now + kTicksPerDay - start;
}

}  // namespace

void ScreenBlanker::run() {
  pc::Framebuffer& fb = pc_.video().framebuffer();
  const files::LogoLines logo = files::readLogo(pc_.currentDir()).value_or(files::builtInLogo());
  std::minstd_rand random(std::random_device{}());
  std::uniform_real_distribution<double> uniform(0.0, 1.0);
  line(fb, 0, 0, 639, 479, 0, LineKind::FilledBox);
  for (;;) {
    // Row is at least 2 and column at least 3, so the smallest box corner is x 8*3-20 = 4, y
    // 16*2-28 = 4, which keeps the box on screen.
    const int row = std::max(2, static_cast<int>(uniform(random) * 25) + 1);
    const int column = std::max(3, static_cast<int>(uniform(random) * 55) + 1);
    const int x1 = 8 * column - 20, y1 = 16 * row - 28, x2 = 8 * column + 180, y2 = 16 * row + 58;
    DRAWVGA(fb, x1, y1, x2, y2, 15, 8, 7, 4, -1);
    for (int i = 0; i < 3; ++i)
      PRINTRC(fb, logo[static_cast<std::size_t>(i)], row + i, column, 0, 7);
    const std::uint32_t placed = pc_.clock().ticks();
    std::string shown;
    while (ticksSince(placed, pc_.clock().ticks()) < kStayTicks) {
      const std::string clock = clockText(timeText(pc_));
      if (clock != shown) {
        PRINTRC(fb, "=< Time:" + clock + " >=", row + 3, column, 0, 7);
        shown = clock;
      }
      if (timed_.timeMatches(clock)) {
        timed_.raiseFlag();
        return;
      }
      if (!readKey(pc_).empty()) return;
    }
    DRAWVGA(fb, x1, y1, x2, y2, 0, 0, 0, 0, -1);
  }
}

}  // namespace vant::shell
