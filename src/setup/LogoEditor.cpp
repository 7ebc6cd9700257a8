#include "setup/LogoEditor.h"

#include "common/forms/ChoiceWait.h"
#include "common/forms/FieldEdit.h"
#include "common/machine/Keys.h"
#include "common/machine/MouseOps.h"
#include "common/screen/Button.h"
#include "common/screen/DRAWVGA.h"
#include "common/screen/ScreenOps.h"
#include "common/screen/TextDraw.h"

namespace vant::setup {
namespace {

constexpr Button kEditEsc{.x1 = 426,
                          .y1 = 258,
                          .x2 = 470,
                          .y2 = 287,
                          .light = 15,
                          .dark = 8,
                          .fill = 7,
                          .outline = 0,
                          .caption = "Esc",
                          .captionX = 436,
                          .captionY = 269};
constexpr Button kSave{.x1 = 358,
                       .y1 = 208,
                       .x2 = 409,
                       .y2 = 237,
                       .light = 15,
                       .dark = 8,
                       .fill = 7,
                       .outline = 1,
                       .caption = "Save",
                       .captionX = 368,
                       .captionY = 218,
                       .hot = {368, 226, 374, 228, 1}};
constexpr Button kChoiceEsc{.x1 = 410,
                            .y1 = 208,
                            .x2 = 466,
                            .y2 = 237,
                            .light = 12,
                            .dark = 8,
                            .fill = 4,
                            .outline = 0,
                            .caption = "Esc",
                            .captionX = 425,
                            .captionY = 218};

}  // namespace

void LogoEditor::run() {
  pc::VirtualPc& pc = s_.pc;
  s_.pointer.waitForRelease(pc);
  s_.showSelected('G');
  drawWindow();
  // A line longer than 22 is cut, as the menu shows it.
  lines_ = files::readLogo(s_.dir()).value_or(
      files::LogoLines{std::string(files::kLogoWidth, ' '), std::string(files::kLogoWidth, ' '),
                       std::string(files::kLogoWidth, ' ')});
  // Lines go on rows 14 to 16 at column 20, the same place editLines edits them (row k + 13).
  for (int k = 0; k < 3; ++k)
    PRINTRC(s_.fb(), lines_[static_cast<std::size_t>(k)], k + 14, 20, 7, 0);
  s_.pointer.show(pc);
  editLines();
  s_.pointer.hide(pc);
  // The window's Esc stays held down while the user chooses.
  DRAWVGA(s_.fb(), 426, 258, 470, 287, 8, 15, 7, 4, 0);
  kEditEsc.drawCaption(s_.fb(), 15);
  if (chooseSave()) {
    kSave.drawPressed(s_.fb());
    if (!files::writeLogo(s_.dir(), lines_)) beep(pc);
  } else {
    kChoiceEsc.drawPressed(s_.fb());
  }
  s_.pointer.waitForRelease(pc);
}

void LogoEditor::drawWindow() {
  pc::Framebuffer& fb = s_.fb();
  DRAWVGA(fb, 130, 185, 495, 307, 12, 8, 4, 14, 0);
  DRAWVGA(fb, 143, 199, 337, 265, 15, 8, 7, 0, 0);
  int x = 166, y = 284;
  TEXT8X8(fb, "Editing Logo File.", x, y, 9, 0, 14);
  DRAWVGA(fb, 426, 258, 470, 287, 15, 8, 7, 0, 0);
  kEditEsc.drawCaption(fb, 0);
}

void LogoEditor::editLines() {
  pc::VirtualPc& pc = s_.pc;
  // One '#' for each logo character, so the field is exactly as wide as a line.
  const std::string mask(files::kLogoWidth, '#');
  for (int k = 1;;) {
    // A reference into lines_, so FieldEdit's changes go straight into the lines that may be
    // saved.
    std::string& text = lines_[static_cast<std::size_t>(k - 1)];
    FieldExit exit = FieldExit::None;
    FieldEdit(pc, text, mask, FieldCase::AsTyped, exit,
              {.up = true, .down = true, .enter = true, .esc = true}, k + 13, 20,
              {.editBg = 3, .editFg = 0, .afterBg = 0, .afterFg = 7}, {.clock = &s_.clock});
    if (exit == FieldExit::Esc) return;
    // A click ends editing only as a left button inside the Esc button's area. Any other click
    // leaves k unchanged, so the same line is edited again.
    if (exit == FieldExit::Click && s_.pointer.present()) {
      int x = 0, y = 0, buttons = 0;
      MOUSESTATE(pc, x, y, buttons);
      if (buttons == 1 && HitArea{425, 252, 470, 287}.contains(x, y)) return;
    }
    if (exit == FieldExit::Up) --k;
    if (exit == FieldExit::Down || exit == FieldExit::Enter) ++k;
    if (k < 1) k = 3;
    if (k > 3) k = 1;
  }
}

bool LogoEditor::chooseSave() {
  pc::Framebuffer& fb = s_.fb();
  DRAWVGA(fb, 348, 198, 476, 247, 7, 8, 0, 4, 0);
  kSave.drawRaised(fb);
  kChoiceEsc.drawRaised(fb);
  s_.pointer.show(s_.pc);
  // The click areas give the same strings as the S and Esc keys, so one comparison covers both.
  const ClickKey clicks[] = {{{358, 208, 408, 238}, "S"}, {{408, 208, 468, 238}, key::kEscKey}};
  const std::string key = waitForChoice(s_.pc, s_.pointer, clicks, {"S", key::kEscKey}, &s_.clock);
  s_.pointer.hide(s_.pc);
  return key == "S";
}

}  // namespace vant::setup
