/*
 * Shows MASTER.LOG in a window of 15 lines with a column of move buttons. run reads the whole log
 * into lines_ and opens it on its last page. It then loops on keys or clicks, each matched through
 * kMoves to a LogMove. logFirstAfter turns that move into a new first line, and page repaints rows
 * 7 to 21. A missing or empty log shows a message and waits for any click; otherwise Esc ends the
 * loop and the lines are released.
 */
#include "setup/LogViewer.h"

#include <algorithm>
#include <array>

#include "common/files/MasterFile.h"
#include "common/forms/ChoiceWait.h"
#include "common/machine/Keys.h"
#include "common/screen/Button.h"
#include "common/screen/DRAWVGA.h"
#include "common/screen/TextDraw.h"

namespace vant::setup {
namespace {

constexpr int kPageLines = 15;
// Each line is cut or padded to 46 characters, so it fully overwrites the line shown there before.
constexpr std::size_t kLineWidth = 46;

// Builds a button for the move column: same x range and colours for each, with the caption 12
// pixels below the top edge.
constexpr Button moveButton(int y1, int y2, std::string_view caption, int captionX) {
  return {.x1 = 476,
          .y1 = y1,
          .x2 = 554,
          .y2 = y2,
          .light = 15,
          .dark = 8,
          .fill = 7,
          .outline = 4,
          .caption = caption,
          .captionX = captionX,
          .captionY = y1 + 12};
}

// Ties together a button's drawing, the move it makes, its key scan code and its click area. run
// builds both the click table and the key dispatch from this one array.
struct MoveButton {
  Button button;
  LogMove move;
  unsigned char scan;
  HitArea area;
};

constexpr std::array<MoveButton, 6> kMoves{{
    {moveButton(98, 130, "Up \x18", 500), LogMove::Up, key::kUp, {476, 98, 556, 131}},
    {moveButton(131, 163, "Dn \x19", 500), LogMove::Down, key::kDown, {476, 131, 556, 164}},
    {moveButton(164, 196, "PgUp", 500), LogMove::PgUp, key::kPgUp, {476, 164, 556, 197}},
    {moveButton(197, 229, "PgDn", 500), LogMove::PgDn, key::kPgDn, {476, 197, 556, 230}},
    {moveButton(230, 262, "Home", 500), LogMove::Home, key::kHome, {476, 230, 556, 263}},
    {moveButton(263, 295, "End", 503), LogMove::End, key::kEnd, {476, 263, 556, 296}},
}};
constexpr Button kEsc{.x1 = 476,
                      .y1 = 296,
                      .x2 = 554,
                      .y2 = 332,
                      .light = 12,
                      .dark = 8,
                      .fill = 6,
                      .outline = 0,
                      .caption = "Esc",
                      .captionX = 503,
                      .captionY = 310};
constexpr Button kReturn{.x1 = 145,
                         .y1 = 176,
                         .x2 = 374,
                         .y2 = 204,
                         .light = 10,
                         .dark = 8,
                         .fill = 2,
                         .outline = 0,
                         .caption = "Press (Any-Key) to Return",
                         .captionX = 160,
                         .captionY = 186};

int lastFirst(int count) {
  return count < 16 ? 1 : count - (kPageLines - 1);
}

}  // namespace

// For example, with first 20 and count 40: PgDn gives min(34, 26) = 26, PgUp from 26 gives 11, and
// Up at 1 stays at 1.
int logFirstAfter(LogMove move, int first, int count) {
  switch (move) {
    case LogMove::Up:
      return std::max(1, first - 1);
    case LogMove::Down:
      return std::min(first + 1, lastFirst(count));
    case LogMove::PgUp:
      return std::max(1, first - kPageLines);
    case LogMove::PgDn:
      return std::min(first + kPageLines - 1, lastFirst(count));
    case LogMove::Home:
      return 1;
    case LogMove::End:
      return logFirstAtOpen(count);
  }
  // Reached only for a value outside the six listed moves.
  return first;
}

int logFirstAtOpen(int count) {
  // For example, a count of 40 gives 26, and a count of 5 gives max(1, -9) = 1.
  return std::max(1, count - (kPageLines - 1));
}

void LogViewer::run() {
  pc::VirtualPc& pc = s_.pc;
  s_.pointer.waitForRelease(pc);
  s_.showSelected('J');
  s_.paintOver(105, 66, 520, 100);
  drawWindow();
  // A log that cannot be read is treated the same as an empty one.
  lines_ = files::readMasterLog(s_.dir()).value_or(std::vector<std::string>{});
  if (lines_.empty()) {
    showEmpty();
    return;
  }
  const int count = static_cast<int>(lines_.size());
  first_ = logFirstAtOpen(count);
  page();
  drawButtons();
  // One slot for each move, plus a final slot for Esc.
  std::array<ClickKey, kMoves.size() + 1> clicks{};
  // The key strings are kept here, in kMoves order, so a returned key can be matched back to its
  // move by position.
  std::array<std::string, kMoves.size()> keys;
  for (std::size_t i = 0; i < kMoves.size(); ++i) {
    keys[i] = key::extended(kMoves[i].scan);
    clicks[i] = {kMoves[i].area, keys[i]};
  }
  clicks.back() = {{476, 296, 556, 333}, key::kEscKey};
  for (;;) {
    s_.pointer.show(pc);
    const std::string key = pollChoice(pc, s_.pointer, clicks, &s_.clock);
    if (key.empty()) continue;
    s_.pointer.waitForRelease(pc);
    if (key == key::kEscKey) break;
    const auto it = std::find(keys.begin(), keys.end(), key);
    // Any other key is ignored.
    if (it == keys.end()) continue;
    const MoveButton& move = kMoves[static_cast<std::size_t>(it - keys.begin())];
    // The pointer is hidden only when a move is drawn. It is shown again at the top of the loop.
    s_.pointer.hide(pc);
    move.button.drawPressed(s_.fb());
    first_ = logFirstAfter(move.move, first_, count);
    page();
    drawButtons();
  }
  s_.pointer.hide(pc);
  kEsc.drawPressed(s_.fb());
  s_.paintOver(45, 70, 580, 360);
  // Clearing and shrinking releases the log's storage, so it is not held after the viewer closes.
  lines_.clear();
  lines_.shrink_to_fit();
}

void LogViewer::drawWindow() {
  pc::Framebuffer& fb = s_.fb();
  DRAWVGA(fb, 45, 70, 580, 360, 12, 8, 4, 14, 1);
  DRAWVGA(fb, 60, 85, 452, 345, 15, 8, 7, 1, -1);
  DRAWVGA(fb, 463, 85, 566, 345, 7, 8, 0, 4, -1);
}

void LogViewer::showEmpty() {
  pc::VirtualPc& pc = s_.pc;
  pc::Framebuffer& fb = s_.fb();
  PRINTRC(fb, "MASTER.LOG file is empty or does not exist.", 10, 12, 4, 7);
  DRAWVGA(fb, kReturn.x1, kReturn.y1, kReturn.x2, kReturn.y2, 10, 8, 2, 0, 0);
  kReturn.drawCaption(fb, 0);
  s_.pointer.show(pc);
  // The area reaches past every screen edge, so a click anywhere counts. The string only needs to
  // be non-empty to end the wait loop below.
  const ClickKey anywhere[] = {{{-1, -1, 640, 480}, "\x01"}};
  while (pollChoice(pc, s_.pointer, anywhere, &s_.clock).empty()) {
  }
  s_.pointer.waitForRelease(pc);
  s_.pointer.hide(pc);
  // Light and dark are swapped from the earlier drawing, so the button shows pressed.
  DRAWVGA(fb, kReturn.x1, kReturn.y1, kReturn.x2, kReturn.y2, 8, 10, 2, 0, 0);
  kReturn.drawCaption(fb, 10);
  s_.paintOver(45, 70, 580, 360);
}

void LogViewer::page() {
  const int count = static_cast<int>(lines_.size());
  std::string text;
  // Rows 7 to 21 hold the 15 page lines. The loop also stops after the last log line, so a short
  // log leaves the lower rows as the window drew them.
  for (int row = 7, n = first_; row <= 21 && n <= count; ++row, ++n) {
    // assign with a count takes at most 46 characters, and resize then pads shorter lines.
    text.assign(lines_[static_cast<std::size_t>(n - 1)], 0, kLineWidth);
    text.resize(kLineWidth, ' ');
    PRINTRC(s_.fb(), text, row, 10, 0, 7);
  }
}

void LogViewer::drawButtons() {
  for (const MoveButton& move : kMoves) move.button.drawRaised(s_.fb());
  kEsc.drawRaised(s_.fb());
}

}  // namespace vant::setup
