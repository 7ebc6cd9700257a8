/*
 * Runs the two line password dialogs on the shared framebuffer. PasswordEntry takes up to six
 * printable keys, shows them, and hands back the encoded check number and text once they are
 * accepted. PasswordCheck gives three tries, comparing each against the stored pair. Both draw
 * with the mouse pointer hidden and show it again before waiting for keys. Both pass the number of
 * keys, as well as the characters, to the encoding.
 */
#include "common/forms/PasswordDialogs.h"

#include "common/forms/LinePassword.h"
#include "common/machine/Keys.h"
#include "common/screen/Button.h"
#include "common/screen/DRAWVGA.h"
#include "common/screen/ScreenOps.h"
#include "common/screen/TextDraw.h"

namespace vant {
namespace {

constexpr int kMaxLength = 6;
// About a second of the 18.2 Hz clock.
constexpr int kDeniedTicks = 18;

constexpr Button kAccept{.x1 = 400,
                         .y1 = 295,
                         .x2 = 467,
                         .y2 = 329,
                         .light = 10,
                         .dark = 8,
                         .fill = 2,
                         .outline = 0,
                         .caption = "Accept",
                         .captionX = 410,
                         .captionY = 308,
                         .hot = {410, 318, 417, 320, 1}};
constexpr Button kChange{.x1 = 468,
                         .y1 = 295,
                         .x2 = 535,
                         .y2 = 329,
                         .light = 15,
                         .dark = 8,
                         .fill = 7,
                         .outline = 0,
                         .caption = "Change",
                         .captionX = 478,
                         .captionY = 308,
                         .hot = {478, 318, 485, 320, 1}};

// Loops until readKey gives a nonempty key, polling the header clock (when one is given) on every
// pass so that it keeps ticking while nobody types.
std::string nextKey(pc::VirtualPc& pc, ClockRefresher* clock) {
  for (;;) {
    std::string key = readKey(pc);
    if (clock) clock->poll(pc);
    if (!key.empty()) return key;
  }
}

// Typed password characters up to Enter or the sixth.
std::string typeNewPassword(pc::VirtualPc& pc) {
  pc::Framebuffer& fb = pc.video().framebuffer();
  std::string typed;
  // The prompt fills columns 18 to 57, so the first key lands on column 58 over the first dot and
  // the sixth on column 63.
  while (typed.size() < kMaxLength) {
    const std::string key = nextKey(pc, nullptr);
    if (key == key::kEnterKey) break;
    if (!isPasswordCharacter(key)) continue;
    typed += key;
    PRINTRC(fb, key, 20, 57 + static_cast<int>(typed.size()), 11, 6);
  }
  return typed;
}

}  // namespace

// Accepts one-byte keys from 32 up except 127 and 255; control characters and longer key texts are
// refused.
bool isPasswordCharacter(const std::string& key) {
  if (key.size() != 1) return false;
  const auto code = static_cast<unsigned char>(key[0]);
  return code >= 32 && code != 127 && code != 255;
}

void PasswordEntry(pc::VirtualPc& pc, MousePointer& pointer, double& checkNumber,
                   std::string& password) {
  pc::Framebuffer& fb = pc.video().framebuffer();
  for (;;) {
    pointer.hide(pc);
    DRAWVGA(fb, 95, 285, 545, 339, 12, 8, 4, 14, 0);
    PRINTRC(fb, "Enter Password (six characters or less):......", 20, 18, 15, 6);
    pointer.show(pc);
    const std::string typed = typeNewPassword(pc);

    pointer.hide(pc);
    DRAWVGA(fb, 95, 285, 545, 339, 12, 8, 4, 14, 0);
    PRINTRC(fb, "The Password is:", 20, 17, 15, 6);
    PRINTRC(fb, typed, 20, 34, 11, 6);
    kAccept.drawRaised(fb);
    kChange.drawRaised(fb);
    pointer.show(pc);
    for (;;) {
      // Keys are upper-cased so that a and c work too; any other key beeps and waits again.
      const std::string key = upperKey(nextKey(pc, nullptr));
      if (key == "A") {
        pointer.hide(pc);
        kAccept.drawPressed(fb);
        pointer.show(pc);
        // The length of typed is the key count, so Enter alone gives 0 and with it the empty
        // stored form.
        const StoredPassword stored = encodeLinePassword(typed, static_cast<int>(typed.size()));
        checkNumber = stored.checkNumber;
        password = stored.text;
        return;
      }
      if (key == "C") {
        pointer.hide(pc);
        kChange.drawPressed(fb);
        pointer.show(pc);
        // Leaves only the inner loop: the outer one redraws the window and asks afresh.
        break;
      }
      beep(pc);
    }
  }
}

void PasswordCheck(pc::VirtualPc& pc, MousePointer& pointer, double checkNumber,
                   const std::string& password, int& denied, ClockRefresher* clock) {
  pc::Framebuffer& fb = pc.video().framebuffer();
  for (int tries = 0; tries != 3; ++tries) {
    pointer.hide(pc);
    DRAWVGA(fb, 142, 308, 495, 346, 12, 8, 4, 14, 1);
    // Blanks the 33 cells first so that nothing from an earlier try shows through.
    PRINTRC(fb, std::string(33, ' '), 21, 24, 15, 6);
    PRINTRC(fb, "Enter Your Password Please:......", 21, 24, 15, 6);
    pointer.show(pc);
    std::string typed;
    int count = 0;
    for (;;) {
      const std::string key = nextKey(pc, clock);
      if (key == key::kEnterKey) break;
      if (!isPasswordCharacter(key)) continue;
      // count is the number of keys pressed, held at six: a seventh key beeps and its asterisk
      // redraws on column 56, while typed keeps only the first six characters.
      ++count;
      if (count == kMaxLength + 1) {
        beep(pc);
        count = kMaxLength;
      }
      if (typed.size() < kMaxLength) typed += key;
      // The prompt ends at column 50, so the first asterisk falls on column 51 over the first dot.
      PRINTRC(fb, "*", 21, 50 + count, 0, 4);
    }
    // count goes to the encoding as the key count, so a match needs the same number of keys as
    // well as the same first six characters.
    if (linePasswordMatches(checkNumber, password, typed, count)) return;
  }
  pointer.hide(pc);
  PRINTRC(fb, "         Access denied           ", 21, 24, 14, 6);
  // The frame is presented before the wait so that the message is seen during the pause.
  pc.presentIfChanged();
  WAITTICKS(pc, kDeniedTicks);
  denied = 1;
}

}  // namespace vant
