/*
 * Turns the window's terminal events into bytes for the program or into actions on the local
 * terminal view. handle dispatches on the event variant: keys and pastes return the view to the
 * live screen and yield bytes, and scroll requests move the view. Mouse events go to handleMouse.
 * It either forwards them as the program's mouse reports or runs a left-button drag selection.
 * That selection is held in selecting_, selected_ and the anchor cell.
 */
#include "pc/host/TerminalUser.h"

#include <type_traits>

#include "pc/video/TextScreen.h"

namespace vant::pc {

std::string TerminalUser::handle(const TerminalEvent& event) {
  return std::visit(
      [&](const auto& e) -> std::string {
        using T = std::decay_t<decltype(e)>;
        if constexpr (std::is_same_v<T, TerminalKey>) {
          terminal_.showLive();
          return terminal_.terminalKeyBytes(e);
        } else if constexpr (std::is_same_v<T, TerminalPaste>) {
          return paste(e.utf8);
        } else if constexpr (std::is_same_v<T, TerminalScroll>) {
          // Each page scrolls one row less than the screen, so one line stays in view; two pages
          // scroll 2*(kRows-1) rows.
          terminal_.scrollView(e.pages * (TextScreen::kRows - 1));
          return {};
        } else {
          return handleMouse(e);
        }
      },
      event);
}

std::string TerminalUser::paste(std::string_view utf8) {
  terminal_.showLive();
  if (utf8.empty()) return {};
  return terminal_.pasteBytes(utf8);
}

std::string TerminalUser::handleMouse(const TerminalMouse& mouse) {
  using Kind = TerminalMouse::Kind;
  // Shift keeps the mouse for selecting and pasting, as in xterm.
  if (terminal_.wantsMouse() && !mouse.shift) return terminal_.mouseBytes(mouse);
  switch (mouse.kind) {
    case Kind::WheelUp:
      terminal_.scrollView(kWheelLines);
      return {};
    case Kind::WheelDown:
      terminal_.scrollView(-kWheelLines);
      return {};
    case Kind::Press:
      if (mouse.button == 2) return paste(backend_.clipboardText());
      if (mouse.button == 1) {
        terminal_.clearSelection();
        selecting_ = true;
        selected_ = false;
        anchorRow_ = mouse.row, anchorColumn_ = mouse.column;
      }
      return {};
    case Kind::Motion:
      // A press with no movement selects nothing; once selected_ is set, moving back onto the
      // anchor still updates the selection.
      if (selecting_ && (mouse.row != anchorRow_ || mouse.column != anchorColumn_ || selected_)) {
        terminal_.select(anchorRow_, anchorColumn_, mouse.row, mouse.column);
        selected_ = true;
      }
      return {};
    case Kind::Release:
      if (mouse.button == 1 && selecting_) {
        selecting_ = false;
        if (selected_) {
          terminal_.select(anchorRow_, anchorColumn_, mouse.row, mouse.column);
          // The clipboard gets the text only at release, from the selection's final extent.
          backend_.setClipboardText(terminal_.selectedText());
        }
      }
      return {};
  }
  return {};
}

}  // namespace vant::pc
