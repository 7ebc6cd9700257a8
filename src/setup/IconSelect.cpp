/*
 * Runs the icon protection screen. It draws a window of function-key icon lines with their Yes/No
 * flags and a column of buttons, then loops on a key, or on a click turned into the same key. Up
 * and Down move a highlight through icons 1 to kIconCount and wrap at the ends. Space toggles the
 * selected entry of list_.protection, and Enter or Esc ends the loop with true or false. highlight
 * repaints whichever row selected_ names, so the old row must be unhighlighted before selected_
 * changes.
 */
#include "setup/IconSelect.h"

#include <string>

#include "common/forms/ChoiceWait.h"
#include "common/machine/Keys.h"
#include "common/screen/Button.h"
#include "common/screen/DRAWVGA.h"
#include "common/screen/TextDraw.h"

namespace vant::setup {
namespace {

constexpr Button kUp{.x1 = 422,
                     .y1 = 95,
                     .x2 = 492,
                     .y2 = 124,
                     .light = 15,
                     .dark = 8,
                     .fill = 7,
                     .outline = 1,
                     .caption = "Up \x18",
                     .captionX = 442,
                     .captionY = 106};
constexpr Button kDn{.x1 = 422,
                     .y1 = 125,
                     .x2 = 492,
                     .y2 = 154,
                     .light = 15,
                     .dark = 8,
                     .fill = 7,
                     .outline = 1,
                     .caption = "Dn \x19",
                     .captionX = 442,
                     .captionY = 136};
constexpr Button kSpace{.x1 = 422,
                        .y1 = 155,
                        .x2 = 492,
                        .y2 = 184,
                        .light = 15,
                        .dark = 8,
                        .fill = 7,
                        .outline = 1,
                        .caption = "SpBar",
                        .captionX = 438,
                        .captionY = 166};
constexpr Button kEnter{.x1 = 422,
                        .y1 = 185,
                        .x2 = 492,
                        .y2 = 214,
                        .light = 10,
                        .dark = 8,
                        .fill = 2,
                        .outline = 0,
                        .caption = "Enter",
                        .captionX = 438,
                        .captionY = 196};
constexpr Button kEsc{.x1 = 422,
                      .y1 = 215,
                      .x2 = 492,
                      .y2 = 243,
                      .light = 12,
                      .dark = 8,
                      .fill = 4,
                      .outline = 0,
                      .caption = "Esc",
                      .captionX = 445,
                      .captionY = 225};

// Placed at row n + 6 by draw, so the flag printed at column 46 of the same row follows the dots.
std::string iconLine(int n) {
  return "F" + std::to_string(n) + " Icon Application ........";
}

}  // namespace

// "No " carries a trailing space so that it fully covers a "Yes" printed in the same place before.
std::string_view flagText(int flag) {
  return flag == 1 ? "Yes" : "No ";
}

int toggled(int flag) {
  if (flag == 0) return 1;
  if (flag == 1) return 0;
  return flag;
}

bool IconSelect::run() {
  pc::VirtualPc& pc = s_.pc;
  // Waiting for release first keeps a button still held from the previous screen from counting as
  // a click here.
  s_.pointer.waitForRelease(pc);
  draw();
  drawFlags();
  const std::string up = key::extended(key::kUp), down = key::extended(key::kDown);
  // Each area gives the same string the keyboard gives, so a single comparison chain handles both
  // keys and clicks.
  const ClickKey clicks[] = {{{422, 215, 491, 243}, key::kEscKey},
                             {{422, 95, 491, 124}, up},
                             {{422, 124, 491, 155}, down},
                             {{422, 155, 491, 185}, " "},
                             {{422, 185, 491, 215}, key::kEnterKey}};
  for (;;) {
    s_.pointer.show(pc);
    const std::string key = pollChoice(pc, s_.pointer, clicks, &s_.clock);
    // An empty result means no input on this poll, so the loop polls again.
    if (key.empty()) continue;
    s_.pointer.waitForRelease(pc);
    // The pointer stays hidden while the framebuffer is drawn on and is shown again at the top of
    // the loop.
    s_.pointer.hide(pc);
    pc::Framebuffer& fb = s_.fb();
    if (key == down || key == up) {
      const Button& button = key == down ? kDn : kUp;
      button.drawPressed(fb);
      // The old row is unhighlighted before the move. Dn on icon kIconCount wraps to 1, and Up on
      // icon 1 wraps to kIconCount.
      highlight(false);
      selected_ += key == down ? 1 : -1;
      if (selected_ > files::kIconCount) selected_ = 1;
      if (selected_ < 1) selected_ = files::kIconCount;
      highlight(true);
      button.drawRaised(fb);
    } else if (key == " ") {
      // selected_ counts from 1, so the flag's index is selected_ - 1.
      int& flag = list_.protection[static_cast<std::size_t>(selected_ - 1)];
      flag = toggled(flag);
      // The whole flag column is repainted, and the highlight is drawn again with it.
      drawFlags();
    } else if (key == key::kEscKey) {
      kEsc.drawPressed(fb);
      return false;
    } else if (key == key::kEnterKey) {
      kEnter.drawPressed(fb);
      return true;
    }
  }
}

void IconSelect::draw() {
  pc::Framebuffer& fb = s_.fb();
  s_.showSelected('H');
  s_.paintOver(80, 66, 550, 380);
  DRAWVGA(fb, 105, 66, 520, 370, 7, 8, 0, 4, 1);
  DRAWVGA(fb, 123, 84, 396, 233, 15, 8, 7, 1, 0);
  DRAWVGA(fb, 408, 82, 506, 255, 0, 0, 7, 4, -1);
  for (const Button* b : {&kUp, &kDn, &kSpace, &kEnter, &kEsc}) b->drawRaised(fb);
  DRAWVGA(fb, 123, 266, 504, 353, 12, 8, 6, 0, -1);
  for (int n = 1; n <= files::kIconCount; ++n) PRINTRC(fb, iconLine(n), n + 6, 18, 0, 7);
  constexpr std::string_view kInstructions[] = {
      "Select modules you want password protected.", "Up/Dn Arrow keys selects module to change.",
      "Use space bar to toggle Yes or No.", "Press ENTER to Accept or ESC to Abort."};
  int y = 280;
  for (std::string_view text : kInstructions) {
    // Fresh copies x and ty are passed for each line, so whatever TEXT8X8 does to them cannot
    // shift the next line. y itself steps down 16 pixels per line.
    int x = 144, ty = y;
    TEXT8X8(fb, text, x, ty, 8, 0, 0);
    y += 16;
  }
  // The warning appears only when the constructor was given a true shortened flag.
  if (shortened_) {
    int x = 144, ty = 340;
    TEXT8X8(fb, "MASTER.DAT too long: Save shortens it.", x, ty, 8, 0, 14);
  }
}

void IconSelect::drawFlags() {
  pc::Framebuffer& fb = s_.fb();
  // The Space button shows pressed while the flags repaint, then raised again.
  kSpace.drawPressed(fb);
  for (int n = 1; n <= files::kIconCount; ++n) {
    PRINTRC(fb, flagText(list_.protection[static_cast<std::size_t>(n - 1)]), n + 6, 46, 0, 7);
  }
  // Repainting the flags draws over the highlight, so it is drawn again.
  highlight(true);
  kSpace.drawRaised(fb);
}

void IconSelect::highlight(bool on) {
  // The highlighted row uses colours 7 on 0, the reverse of the 0 on 7 that drawFlags prints.
  PRINTRC(s_.fb(), flagText(list_.protection[static_cast<std::size_t>(selected_ - 1)]),
          selected_ + 6, 46, on ? 7 : 0, on ? 0 : 7);
}

}  // namespace vant::setup
