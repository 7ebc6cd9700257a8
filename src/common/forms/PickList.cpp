/*
 * Runs the pick list: builds the entries for the mode, sizes the window, and loops over keys and
 * mouse clicks until Enter or Esc. PickListLoop holds the window (PickListScreen), the scroll
 * position (PickScroll), the pointer and the type-ahead state. Every move goes through PickScroll
 * first, and the entries are redrawn only when something moved. The pointer is hidden before each
 * drawing and shown again afterwards; Enter or Esc restores the screen and leaves the pointer
 * hidden.
 */
#include "common/forms/PickList.h"

#include <algorithm>
#include <optional>

#include "common/forms/PickListScreen.h"
#include "common/forms/PickScroll.h"
#include "common/forms/TypeAhead.h"
#include "common/machine/Keys.h"
#include "common/machine/MouseOps.h"
#include "common/machine/MousePointer.h"

namespace vant {
namespace {

constexpr int kScreenColumns = 80;
// Keeps a caller's stray limit from saving a rectangle far below the screen.
constexpr int kScreenRows = 30;
// The first two steps of a held arrow button wait this long, so that a click moves one entry.
constexpr int kRepeatDelayTicks = 5;
constexpr int kDelayedSteps = 2;

class PickListLoop {
 public:
  PickListLoop(pc::VirtualPc& pc, const PickEntries& entries, PickMode mode,
               const PickListPlace& place)
      : pc_(pc),
        entries_(entries),
        mode_(mode),
        screen_(pc.video().framebuffer(), place, pickCaption(mode)),
        scroll_(entries.count(), place.visible) {
    // screen_ has already saved the screen and drawn the empty window by this point; showEntries
    // fills it and shows the pointer.
    pointer_.reset(pc_);
    showEntries();
  }

  // Runs until Enter or Esc; the result of the chosen entry, or nothing for Esc.
  std::optional<std::string> run() {
    int repeat = 0;
    for (;;) {
      std::string key = readKey(pc_);
      if (pointer_.present()) {
        int x = 0, y = 0, buttons = 0;
        MOUSESTATE(pc_, x, y, buttons);
        // A click counts only when the button state is exactly 1 and the pointer lies inside that
        // button's area.
        const auto on = [&](PickListScreen::ButtonId id) {
          return buttons == 1 && screen_.button(id).area().contains(x, y);
        };
        if (on(PickListScreen::kEsc)) key = key::kEscKey;
        if (on(PickListScreen::kEnter)) key = key::kEnterKey;
        // While an arrow is held, the first two steps each wait 5 ticks and later ones do not
        // wait, so a click moves one entry and a hold scrolls quickly; leaving the arrows resets
        // the count.
        if (on(PickListScreen::kUp) || on(PickListScreen::kDown)) {
          if (repeat < kDelayedSteps) WAITTICKS(pc_, kRepeatDelayTicks);
          ++repeat;
          step(on(PickListScreen::kDown) ? PickListScreen::kDown : PickListScreen::kUp);
        } else {
          repeat = 0;
        }
      }
      if (key == key::kEnterKey) return finish(PickListScreen::kEnter);
      if (key == key::kEscKey) {
        finish(PickListScreen::kEsc);
        return std::nullopt;
      }
      if (key::scanOf(key) == key::kDown) step(PickListScreen::kDown);
      if (key::scanOf(key) == key::kUp) step(PickListScreen::kUp);
      if (key.size() == 1 && TypeAhead::takes(key[0])) jump(key[0]);
    }
  }

 private:
  void showEntries() {
    screen_.showEntries(entries_, scroll_);
    showButtons();
  }
  void showButtons() {
    screen_.showButtonsRaised();
    pointer_.show(pc_);
  }

  void step(PickListScreen::ButtonId arrow) {
    pointer_.hide(pc_);
    screen_.showPressed(arrow);
    // The entries are redrawn only when the scroll moved; otherwise only the buttons are raised
    // again.
    const bool moved = arrow == PickListScreen::kDown ? scroll_.moveDown() : scroll_.moveUp();
    if (moved) {
      showEntries();
    } else {
      showButtons();
    }
  }

  void jump(char typed) {
    const int entry = typeAhead_.find(entries_, scroll_.chosen(), typed, pc_.clock().ticks());
    // An entry not found, or one already chosen, leaves the screen and the pointer as they are.
    if (!scroll_.highlight(entry)) return;
    pointer_.hide(pc_);
    showEntries();
  }

  std::string finish(PickListScreen::ButtonId button) {
    pointer_.hide(pc_);
    screen_.showPressed(button);
    // The result is taken before the restore, from the entry chosen at that moment.
    std::string result = pickedResult(mode_, entries_.entry(scroll_.chosen()));
    screen_.restore();
    return result;
  }

  pc::VirtualPc& pc_;
  const PickEntries& entries_;
  PickMode mode_;
  PickListScreen screen_;
  PickScroll scroll_;
  MousePointer pointer_;
  TypeAhead typeAhead_;
};

}  // namespace

void PickList(pc::VirtualPc& pc, std::string_view path, std::string& result, PickMode mode,
              int /*code*/, int topRow, int leftColumn, int bottomLimit, int width) {
  const PickEntries entries = buildPickEntries(pc, mode, path);
  // For example, topRow 5 and bottomLimit 40 with 100 entries: the limit is cut to 30, giving 25
  // rows (5 to 29); with only 3 entries the window has 3 rows.
  const int visible = std::min(entries.count(), std::min(bottomLimit, kScreenRows) - topRow);
  // A window without a row, or wider than the screen, is a caller's mistake: nothing to show.
  if (visible < 1 || width < 1 || leftColumn + width > kScreenColumns) return;
  // The pointer is hidden before the window saves and draws over the screen.
  MOUSEHIDE(pc);
  PickListLoop loop(pc, entries, mode, {topRow, leftColumn, visible, width});
  if (auto chosen = loop.run()) result = std::move(*chosen);
}

}  // namespace vant
