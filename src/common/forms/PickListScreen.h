#pragma once
#include <array>
#include <string>
#include <string_view>

#include "common/forms/PickEntries.h"
#include "common/forms/PickScroll.h"
#include "common/screen/Button.h"
#include "common/screen/ScreenOps.h"
#include "pc/video/Framebuffer.h"

namespace vant {

// Where a pick list window stands: its first entry's text row, its left column, the rows it
// shows and the width of its entries, in 8 x 16 text cells counted from 1.
struct PickListPlace {
  int topRow = 1;
  int leftColumn = 1;
  int visible = 1;
  int width = 1;
  // The text row just below the last entry row, where the buttons are.
  int bottom() const { return topRow + visible; }
};

// The pick list's window over the current screen: the screen under it kept and given back,
// the entries with their highlight, and the Up, Down, Enter and Esc buttons.
class PickListScreen {
 public:
  enum ButtonId { kUp, kDown, kEnter, kEsc };

  // Saves what lies under the window and draws the empty window with its caption.
  PickListScreen(pc::Framebuffer& fb, const PickListPlace& place, std::string_view caption);
  PickListScreen(const PickListScreen&) = delete;
  PickListScreen& operator=(const PickListScreen&) = delete;

  // Shows the entries of the scroll's window and highlights the chosen one. Only the rows that
  // differ from the last showing are drawn.
  void showEntries(const PickEntries& entries, const PickScroll& scroll);
  void showButtonsRaised();
  void showPressed(ButtonId id);
  const Button& button(ButtonId id) const { return buttons_[id]; }
  // Puts back what lay under the window; later calls do nothing.
  void restore();

 private:
  void showRow(std::string_view entry, int row, int background);

  pc::Framebuffer& fb_;
  PickListPlace place_;
  int saveX_, saveY_;
  SavedRect saved_;
  std::array<Button, 4> buttons_;
  std::string blanks_;
  int shownTop_ = 0;  // nothing shown yet
  int shownCursor_ = 0;
};

}  // namespace vant
