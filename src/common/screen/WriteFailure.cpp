/*
 * Builds the message for a failed data-file write and shows it. On the text screen it is printed
 * as a line. On the graphics screen it goes in a red band over text row 30: the pixels under the
 * band are saved first, and they are restored once a key is pressed or kTicksShown ticks pass.
 */
#include "common/screen/WriteFailure.h"

#include "common/screen/ScreenOps.h"
#include "common/screen/TextDraw.h"

namespace vant {
namespace {

// Rows 464..479 are the 16-pixel band that text row 30 occupies on the 480-line screen.
constexpr int kTop = 464, kBottom = 479;
constexpr int kTicksShown = 55;  // three seconds

}  // namespace

std::string writeFailureText(std::string_view name, int error) {
  // EDQUOT, a user's quota being exceeded, is reported as a full disk too.
  const bool full = error == ENOSPC || error == EDQUOT;
  return std::string(full ? "Disk full: cannot write " : "Cannot write ") + std::string(name);
}

void showWriteFailure(pc::VirtualPc& pc, std::string_view name, int error) {
  const std::string text = writeFailureText(name, error);
  beep(pc);
  if (pc.video().mode() == pc::VideoMode::Text) {
    print(pc, text);
    pc.presentIfChanged();
    return;
  }
  pc::Framebuffer& fb = pc.video().framebuffer();
  // The band is saved before anything is drawn over it, so restoreRect can put it back as it was.
  SavedRect under = saveRect(fb, 0, kTop, pc::Framebuffer::kWidth - 1, kBottom);
  line(fb, 0, kTop, pc::Framebuffer::kWidth - 1, kBottom, 4, LineKind::FilledBox);
  // Centering example: a 30-character text gives (80-30)/2 = 25, so it is printed from column 26.
  // Text of 80 characters or more starts at column 1.
  const int column = (80 - static_cast<int>(text.size())) / 2;
  PRINTRC(fb, text, 30, column > 0 ? column + 1 : 1, 15, 4);
  pc.presentIfChanged();
  // The loop waits one tick at a time, so a key press ends the wait within a tick.
  for (int tick = 0; tick < kTicksShown && pc.readKey().empty(); ++tick) pc.waitTicks(1);
  restoreRect(fb, 0, kTop, std::move(under));
  pc.presentIfChanged();
}

}  // namespace vant
