/*
 * Edits the master password list. run loads it, lets IconSelect set which icons are protected,
 * then runs the editor. Esc in the editor reloads from disk and goes back to IconSelect; F1 saves
 * and ends. The editor passes control between the 40-character field for password p_ and an
 * options box, whose row 0 is the log flag and whose rows from 1 are access flags; arrow keys move
 * between the two. stored_ keeps the list as loaded, so an unchanged stored password shows as
 * asterisks and survives editing.
 */
#include "setup/MasterPasswordEditor.h"

#include <array>

#include "common/files/PlainDecimalText.h"
#include "common/forms/ChoiceWait.h"
#include "common/forms/FieldEdit.h"
#include "common/machine/Keys.h"
#include "common/screen/Button.h"
#include "common/screen/DRAWVGA.h"
#include "common/screen/ScreenOps.h"
#include "common/screen/TextDraw.h"
#include "pc/text/Ascii.h"
#include "setup/IconSelect.h"

namespace vant::setup {
namespace {

// What a stored password's field shows in its place.
constexpr std::string_view kHidden = "********";

constexpr Button kUp{.x1 = 417,
                     .y1 = 185,
                     .x2 = 496,
                     .y2 = 212,
                     .light = 15,
                     .dark = 8,
                     .fill = 7,
                     .outline = 1,
                     .caption = "Up \x18",
                     .captionX = 442,
                     .captionY = 195};
constexpr Button kDn{.x1 = 417,
                     .y1 = 213,
                     .x2 = 496,
                     .y2 = 240,
                     .light = 15,
                     .dark = 8,
                     .fill = 7,
                     .outline = 1,
                     .caption = "Dn \x19",
                     .captionX = 442,
                     .captionY = 223};
constexpr Button kSpace{.x1 = 417,
                        .y1 = 241,
                        .x2 = 496,
                        .y2 = 268,
                        .light = 15,
                        .dark = 8,
                        .fill = 7,
                        .outline = 1,
                        .caption = "SpBar",
                        .captionX = 438,
                        .captionY = 251};
constexpr Button kSave{.x1 = 417,
                       .y1 = 269,
                       .x2 = 496,
                       .y2 = 296,
                       .light = 10,
                       .dark = 8,
                       .fill = 2,
                       .outline = 0,
                       .caption = "F1 Save",
                       .captionX = 430,
                       .captionY = 279};
constexpr Button kHelp{.x1 = 417,
                       .y1 = 297,
                       .x2 = 496,
                       .y2 = 324,
                       .light = 13,
                       .dark = 8,
                       .fill = 5,
                       .outline = 0,
                       .caption = "PgDn Help",
                       .captionX = 425,
                       .captionY = 307,
                       .step = 7};
constexpr Button kEsc{.x1 = 417,
                      .y1 = 325,
                      .x2 = 496,
                      .y2 = 353,
                      .light = 12,
                      .dark = 8,
                      .fill = 4,
                      .outline = 0,
                      .caption = "Esc",
                      .captionX = 445,
                      .captionY = 335};
constexpr Button kHelpEsc{.x1 = 422,
                          .y1 = 330,
                          .x2 = 492,
                          .y2 = 360,
                          .light = 15,
                          .dark = 8,
                          .fill = 7,
                          .outline = 1,
                          .caption = "Esc",
                          .captionX = 445,
                          .captionY = 341};

constexpr struct {
  int y;
  std::string_view text;
} kHelpLines[] = {
    {98, "    At the top right hand corner you will see the number"},
    {108, "of the password that is currently being edited.         "},
    {128, "    To change from one  password to  the next,  just use"},
    {138, "the up or down arrow keys.  In the center  of the screen"},
    {148, "is the password  editor,  passwords may  be up  to forty"},
    {158, "character long. You are allowed up to fifty passwords.  "},
    {178, "    At the bottom  left of the  screen is a box with ten"},
    {188, "options. You may move through these options by using the"},
    {198, "up or down arrow keys.  Toggle a Yes or No  answer using"},
    {208, "the space bar.  The first option will  determine whether"},
    {218, "or not you want to log the use of the current password. "},
    {238, "    The remaining nine options will be used to determine"},
    {248, "which modules that this password will have access to.   "},
    {268, "    Answering one of these options with a No answer will"},
    {278, "disallow access to that module with this password.      "},
    {298, "    Blanked out modules will be ignored.                "},
    {318, "   Use the F1 key to save your passwords or any changes."},
};

// resize pads with spaces and also cuts a longer text to width. For example, "abc" at width 5
// becomes "abc" plus two spaces.
std::string padded(std::string text, std::size_t width) {
  text.resize(width, ' ');
  return text;
}

}  // namespace

void MasterPasswordEditor::run() {
  load();
  for (;;) {
    // IconSelect works on list_ itself, so its flag changes carry into the editor and into a save.
    if (!IconSelect(s_, list_, shortened_).run()) return;
    if (edit() == Outcome::Saved) return;
    // A dropped edit throws away every unsaved change, the icon flags included, by reading the
    // list again.
    load();
  }
}

void MasterPasswordEditor::load() {
  list_ = files::readMasterListForEditing(s_.dir(), shortened_);
  // stored_ is the baseline that fieldText and editField compare the working list against.
  stored_ = list_;
}

std::string MasterPasswordEditor::fieldText() const {
  const std::string& password = list_.passwords[static_cast<std::size_t>(p_ - 1)].password;
  const std::string& before = stored_.passwords[static_cast<std::size_t>(p_ - 1)].password;
  // Still the stored one: shown hidden. A text typed in this session is the user's own.
  if (!password.empty() && password == before) return padded(std::string(kHidden), 40);
  return padded(password, 40);
}

MasterPasswordEditor::Outcome MasterPasswordEditor::edit() {
  // Each editor session starts at password 1 with the log row selected.
  p_ = 1;
  row_ = 0;
  drawScreen();
  showPassword();
  const std::string up = key::extended(key::kUp), pgDn = key::extended(key::kPgDn);
  for (;;) {
    std::string key = editField();
    if (key == key::kEscKey) {
      kEsc.drawPressed(s_.fb());
      return Outcome::Dropped;
    }
    if (key == pgDn) {
      help();
      continue;
    }
    if (key == up) {
      // Up in the field steps back one password, not below 1, and enters the options box at row 8.
      // The field is reprinted for the new password first.
      p_ = std::max(1, p_ - 1);
      row_ = 8;
      PRINTRC(s_.fb(), fieldText(), 8, 25, 0, 7);
      showPassword();
    }
    // The options box, until it hands the field back or ends the editor.
    key = options();
    if (key == key::kEscKey) return Outcome::Dropped;
    // Any other key options returns goes back to the field: Up or Down past the box's ends, or
    // PgDn after help.
    if (key == key::extended(key::kF1)) return Outcome::Saved;
  }
}

std::string MasterPasswordEditor::editField() {
  std::string text = fieldText();
  // True only when the field holds the asterisks followed by padding. The first key then replaces
  // them instead of adding to them.
  const bool hidden = text.starts_with(kHidden) && text[kHidden.size()] == ' ';
  FieldExit exit = FieldExit::None;
  const std::string result =
      FieldEdit(s_.pc, text, std::string(40, '#'), FieldCase::AsTyped, exit,
                {.up = true, .down = true, .pgDn = true, .enter = true, .esc = true}, 8, 25,
                {.editBg = 1, .editFg = 15, .afterBg = 7, .afterFg = 0},
                {.quotedRecord = true, .clock = &s_.clock, .replaceOnFirstKey = hidden});
  std::string& password = list_.passwords[static_cast<std::size_t>(p_ - 1)].password;
  const std::string& before = stored_.passwords[static_cast<std::size_t>(p_ - 1)].password;
  // Trimming removes the padding that fieldText added.
  const std::string typed(ascii::trimmed(text, " "));
  // Leaving the asterisks as they are keeps the stored password instead of saving "********". For
  // example, stored "abc" with the field untouched stays "abc", while clearing the field stores an
  // empty password.
  password = (typed == kHidden && !before.empty() && password == before) ? before : typed;
  // Down, Enter and every exit not listed, such as a click, all come back as Enter.
  switch (exit) {
    case FieldExit::Up:
      return key::extended(key::kUp);
    case FieldExit::PgDn:
      return key::extended(key::kPgDn);
    case FieldExit::Esc:
      return std::string(key::kEscKey);
    default:
      return std::string(key::kEnterKey);
  }
}

std::string MasterPasswordEditor::options() {
  pc::VirtualPc& pc = s_.pc;
  const std::string up = key::extended(key::kUp), down = key::extended(key::kDown),
                    pgDn = key::extended(key::kPgDn), f1 = key::extended(key::kF1);
  // Each button area gives the same string as its key, so one comparison chain handles keys and
  // clicks.
  const ClickKey clicks[] = {{{417, 324, 496, 354}, key::kEscKey}, {{417, 185, 496, 213}, up},
                             {{417, 213, 496, 240}, down},         {{417, 240, 496, 268}, " "},
                             {{417, 268, 496, 297}, f1},           {{417, 297, 496, 324}, pgDn}};
  pc::Framebuffer& fb = s_.fb();
  for (;;) {
    // The current row is highlighted again on every pass, after any toggle or move.
    drawFlagRow(row_, true);
    s_.pointer.show(pc);
    const std::string key = pollChoice(pc, s_.pointer, clicks, &s_.clock);
    if (key.empty()) continue;
    s_.pointer.waitForRelease(pc);
    s_.pointer.hide(pc);
    if (key == f1) {
      kSave.drawPressed(fb);
      // Save writes all of list_, flags included. A failed write beeps but still returns F1, so
      // the editor ends.
      if (!files::writeMasterList(s_.dir(), list_)) beep(pc);
      return key;
    }
    if (key == down || key == up) {
      const Button& button = key == down ? kDn : kUp;
      button.drawPressed(fb);
      // The row is unhighlighted before row_ changes, since drawFlagRow paints the row it is
      // given.
      drawFlagRow(row_, false);
      button.drawRaised(fb);
      // The unhighlight can draw a flag on a blanked row, so the blanks are drawn again.
      blankOut();
      // For example, Down on row 8 gives 9: the editor moves to the next password, not past
      // kMasterPasswordLimit, at row 0. Up on row 0 gives -1: it stays on the same password at row
      // 0. Both go back to the field.
      row_ += key == down ? 1 : -1;
      if (row_ == 9) {
        p_ = std::min(files::kMasterPasswordLimit, p_ + 1);
        row_ = 0;
        showPassword();
        return key;
      }
      if (row_ == -1) {
        row_ = 0;
        showPassword();
        return key;
      }
    } else if (key == pgDn) {
      // help resets row_ to 0 and redraws everything. Returning PgDn hands control back to the
      // field.
      help();
      return key;
    } else if (key == " ") {
      kSpace.drawPressed(fb);
      files::MasterPassword& record = list_.passwords[static_cast<std::size_t>(p_ - 1)];
      // Row 0 toggles the boolean log flag. Other rows toggle access[row_ - 1], where values other
      // than 0 and 1 stay as they are.
      if (row_ == 0) {
        record.logged = !record.logged;
      } else {
        int& flag = record.access[static_cast<std::size_t>(row_ - 1)];
        flag = toggled(flag);
      }
      kSpace.drawRaised(fb);
      // All rows are repainted so the changed flag shows. The loop then highlights the current row
      // again.
      showPassword();
    } else if (key == key::kEscKey) {
      kEsc.drawPressed(fb);
      return key;
    }
  }
}

void MasterPasswordEditor::drawScreen() {
  pc::Framebuffer& fb = s_.fb();
  s_.paintOver(80, 66, 550, 376);
  DRAWVGA(fb, 90, 66, 538, 140, 7, 8, 0, 4, 1);
  PRINTRC(fb, "Editing Current Password Number:", 6, 23, 7, 0);
  PRINTRC(fb, "Password:", 8, 15, 11, 0);
  DRAWVGA(fb, 105, 160, 520, 376, 7, 8, 0, 4, 1);
  DRAWVGA(fb, 123, 178, 396, 344, 15, 8, 7, 1, 0);
  PRINTRC(fb, "Log usage of this Password..", 13, 18, 4, 7);
  for (int n = 1; n <= files::kIconCount; ++n) {
    PRINTRC(fb, "F" + std::to_string(n) + " Icon Application ........", 13 + n, 18, 0, 7);
  }
  DRAWVGA(fb, 406, 174, 508, 364, 0, 0, 7, 4, -1);
  for (const Button* b : {&kUp, &kDn, &kSpace, &kSave, &kHelp, &kEsc}) b->drawRaised(fb);
  PRINTRC(fb, fieldText(), 8, 25, 0, 7);
}

void MasterPasswordEditor::showPassword() {
  pc::Framebuffer& fb = s_.fb();
  PRINTRC(fb, " " + files::plainDecimalText(p_) + " ", 6, 55, 11, 0);
  // Row 0 is the log flag, then one row for each icon.
  for (int row = 0; row <= files::kIconCount; ++row) drawFlagRow(row, false);
  blankOut();
}

void MasterPasswordEditor::blankOut() {
  for (int n = 1; n <= files::kIconCount; ++n) {
    // An icon with protection 0 has its row covered by 31 spaces from column 18, through column
    // 48, hiding both the label and the flag at column 46.
    if (list_.protection[static_cast<std::size_t>(n - 1)] == 0) {
      PRINTRC(s_.fb(), std::string(31, ' '), 13 + n, 18, 7, 7);
    }
  }
}

void MasterPasswordEditor::drawFlagRow(int row, bool highlighted) {
  const files::MasterPassword& record = list_.passwords[static_cast<std::size_t>(p_ - 1)];
  // Row 0 shows the log flag, a bool; other rows pass their access flag through flagText.
  const std::string_view text = row == 0
                                    ? (record.logged ? "Yes" : "No ")
                                    : flagText(record.access[static_cast<std::size_t>(row - 1)]);
  PRINTRC(s_.fb(), text, 13 + row, 46, highlighted ? 7 : 0, highlighted ? 0 : 7);
}

void MasterPasswordEditor::help() {
  pc::VirtualPc& pc = s_.pc;
  pc::Framebuffer& fb = s_.fb();
  s_.pointer.hide(pc);
  kHelp.drawPressed(fb);
  // The help window is drawn over the whole editor area, which is why drawScreen repaints
  // everything once help closes.
  DRAWVGA(fb, 80, 66, 550, 376, 12, 8, 6, 14, 1);
  for (const auto& line : kHelpLines) {
    int x = 90, y = line.y;
    TEXT8X8(fb, line.text, x, y, 8, 0, 0);
  }
  DRAWVGA(fb, 422, 330, 492, 360, 15, 8, 7, 1, 0);
  kHelpEsc.drawCaption(fb, 0);
  s_.pointer.show(pc);
  const ClickKey clicks[] = {{{421, 332, 493, 362}, key::kEscKey}};
  // Only Esc, by key or by click on its button, closes help.
  waitForChoice(pc, s_.pointer, clicks, {key::kEscKey}, &s_.clock);
  s_.pointer.waitForRelease(pc);
  s_.pointer.hide(pc);
  kHelpEsc.drawPressed(fb);
  drawScreen();
  // The options box starts again at row 0, whichever row was highlighted before help.
  row_ = 0;
  showPassword();
}

}  // namespace vant::setup
