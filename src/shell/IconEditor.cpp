/*
 * Edits the icon application stored for one module. run loads the stored record, if there is one,
 * and cuts each field to its width. It then draws the window and fields, and loops on a
 * four-button bar. Change edits the fields one after another and comes back to the bar. Save
 * writes the record, and reports a failed write by the module's file name. Delete removes the
 * record, and Esc leaves it unchanged; Save, Delete and Esc all end run. The fields are edited and
 * saved in memory in app_ until Save.
 */
#include "shell/IconEditor.h"

#include "common/forms/ChoiceWait.h"
#include "common/machine/Keys.h"
#include "common/screen/Button.h"
#include "common/screen/DRAWVGA.h"
#include "common/screen/ScreenOps.h"
#include "common/screen/TextDraw.h"
#include "common/screen/WriteFailure.h"
#include "shell/CellInput.h"

namespace vant::shell {
namespace {

// The fields' widths; longer items of a file are shown and kept cut to them.
constexpr int kTitleWidth = 20, kDriveWidth = 1, kDirectoryWidth = 45, kRunFileWidth = 46;

// The four buttons sit side by side, each 80 pixels wide, on the bar that drawCommandBar draws.
// Their areas also serve as the click targets in run.
constexpr Button kSave{.x1 = 150,
                       .y1 = 360,
                       .x2 = 230,
                       .y2 = 390,
                       .light = 10,
                       .dark = 8,
                       .fill = 2,
                       .outline = 0,
                       .caption = "Save",
                       .captionX = 173,
                       .captionY = 370,
                       .hot = {173, 379, 180, 381, 0},
                       .step = 9};
constexpr Button kChange{.x1 = 231,
                         .y1 = 360,
                         .x2 = 311,
                         .y2 = 390,
                         .light = 15,
                         .dark = 8,
                         .fill = 7,
                         .outline = 0,
                         .caption = "Change",
                         .captionX = 245,
                         .captionY = 370,
                         .hot = {245, 379, 252, 381, 0},
                         .step = 9};
constexpr Button kDelete{.x1 = 312,
                         .y1 = 360,
                         .x2 = 392,
                         .y2 = 390,
                         .light = 13,
                         .dark = 8,
                         .fill = 5,
                         .outline = 0,
                         .caption = "Delete",
                         .captionX = 326,
                         .captionY = 370,
                         .hot = {326, 379, 333, 381, 0},
                         .step = 9};
constexpr Button kEsc{.x1 = 393,
                      .y1 = 360,
                      .x2 = 473,
                      .y2 = 390,
                      .light = 12,
                      .dark = 8,
                      .fill = 4,
                      .outline = 0,
                      .caption = "Esc",
                      .captionX = 420,
                      .captionY = 371,
                      .step = 9};

// Pads with spaces or cuts to exactly width: "AB" at 4 gives "AB  ", and "ABCDEF" gives "ABCD".
// Printing this overwrites any longer text left from before.
std::string padded(std::string text, int width) {
  text.resize(static_cast<std::size_t>(width), ' ');
  return text;
}

// Only shortens the text, and never pads it, so the stored values carry no trailing spaces.
std::string cut(std::string text, int width) {
  if (text.size() > static_cast<std::size_t>(width)) text.resize(static_cast<std::size_t>(width));
  return text;
}

}  // namespace

void IconEditor::run() {
  pointer_.hide(pc_);
  // With no stored record, app_ keeps the value it was constructed with, and the editor starts
  // from that.
  if (auto stored = files::readIconApp(pc_.currentDir(), module_)) {
    app_ = {cut(stored->title, kTitleWidth), cut(stored->driveLetter, kDriveWidth),
            cut(stored->directory, kDirectoryWidth), cut(stored->runFile, kRunFileWidth)};
  }
  drawWindow();
  drawFields();
  const ClickKey clicks[] = {{kSave.area(), "S"},
                             {kChange.area(), "C"},
                             {kDelete.area(), "D"},
                             {kEsc.area(), key::kEscKey}};
  pc::Framebuffer& fb = pc_.video().framebuffer();
  for (;;) {
    drawCommandBar();
    pointer_.show(pc_);
    // A click on a button's area and its key give the same result, so the branches below handle
    // both alike.
    const std::string key = waitForChoice(pc_, pointer_, clicks, {"S", "C", "D", key::kEscKey});
    pointer_.hide(pc_);
    if (key == "C") {
      kChange.drawPressed(fb);
      // Change does not save anything; the loop goes back to the bar so the user can still choose
      // Save or Esc.
      changeFields();
      continue;
    }
    if (key == "S") {
      kSave.drawPressed(fb);
      // A failed write is only reported; the editor still closes after it.
      if (!files::writeIconApp(pc_.currentDir(), module_, app_)) {
        showWriteFailure(pc_, files::moduleFileName(module_));
      }
    } else if (key == "D") {
      kDelete.drawPressed(fb);
      files::deleteIconApp(pc_.currentDir(), module_);
    } else {
      kEsc.drawPressed(fb);
    }
    pc_.presentIfChanged();
    return;
  }
}

void IconEditor::drawWindow() {
  pc::Framebuffer& fb = pc_.video().framebuffer();
  DRAWVGA(fb, 60, 175, 570, 410, 12, 8, 6, 14, 0);
  DRAWVGA(fb, 200, 185, 420, 210, 0, 0, 7, 4, -1);
  // Module 9 is the Esc exit, so it gets the caption Exit rather than a function-key name.
  const std::string caption = module_ == 9 ? "Exit" : "F" + std::to_string(module_);
  int x = 220, y = 194;
  TEXT8X8(fb, caption + " Icon Application", x, y, 9, 0, 0);
  PRINTRC(fb, "    Title:", 15, 12, 15, 6);
  PRINTRC(fb, "    Drive:", 17, 12, 15, 6);
  PRINTRC(fb, "Directory:", 19, 12, 15, 6);
  // The directory field starts one column after this backslash, at column 23, while the other
  // fields start at 22.
  PRINTRC(fb, "\\", 19, 22, 15, 6);
  PRINTRC(fb, " Run File:", 21, 12, 15, 6);
}

void IconEditor::drawFields() {
  pc::Framebuffer& fb = pc_.video().framebuffer();
  PRINTRC(fb, padded(app_.title, kTitleWidth), 15, 22, 7, 0);
  PRINTRC(fb, padded(app_.driveLetter, kDriveWidth), 17, 22, 7, 0);
  PRINTRC(fb, padded(app_.directory, kDirectoryWidth), 19, 23, 7, 0);
  PRINTRC(fb, padded(app_.runFile, kRunFileWidth), 21, 22, 7, 0);
}

void IconEditor::drawCommandBar() {
  pc::Framebuffer& fb = pc_.video().framebuffer();
  DRAWVGA(fb, 140, 350, 483, 400, 7, 8, 0, 4, -1);
  for (const Button* button : {&kSave, &kChange, &kDelete, &kEsc}) button->drawRaised(fb);
}

void IconEditor::changeFields() {
  pc::Framebuffer& fb = pc_.video().framebuffer();
  textColour(pc_, 7);
  const auto edit = [&](std::string& text, int row, int column, int width) {
    textPosition(pc_, row, column);
    // Puts the input cursor just after the existing text; the position counts from 1.
    int position = static_cast<int>(text.size()) + 1;
    CELLINPUT(pc_, text, column, position, width);
  };
  edit(app_.title, 15, 22, kTitleWidth);
  PRINTRC(fb, padded(app_.title, kTitleWidth), 15, 22, 7, 0);
  // Two characters may be typed; the letter is the first.
  edit(app_.driveLetter, 17, 22, 2);
  // Only the first of the two typed characters is kept as the drive letter.
  app_.driveLetter = cut(app_.driveLetter, kDriveWidth);
  PRINTRC(fb, padded(app_.driveLetter, kDriveWidth), 17, 22, 7, 0);
  // Repaints the second typed cell in the window's colours, so the second character does not stay
  // on screen.
  PRINTRC(fb, " ", 17, 23, 7, 6);
  edit(app_.directory, 19, 23, kDirectoryWidth);
  PRINTRC(fb, padded(app_.directory, kDirectoryWidth), 19, 23, 7, 0);
  edit(app_.runFile, 21, 22, kRunFileWidth);
  PRINTRC(fb, padded(app_.runFile, kRunFileWidth), 21, 22, 7, 0);
}

}  // namespace vant::shell
