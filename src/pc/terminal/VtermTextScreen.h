#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "pc/terminal/TerminalSide.h"
#include "pc/terminal/VtermStreamFixer.h"
#include "pc/video/TextScreen.h"

struct VTerm;
struct VTermScreen;

namespace vant::pc {

struct VtermCells;

// The 80 x 25 text screen as a terminal emulator (libvterm) with the VGA palette. The
// PC's own messages and a host program's output go through the same terminal, so the
// picture is one. Colours are VGA indices on this side and ANSI ones on the terminal's.
class VtermTextScreen final : public TextScreen, public TerminalSide {
 public:
  VtermTextScreen();
  ~VtermTextScreen() override;
  VtermTextScreen(const VtermTextScreen&) = delete;
  VtermTextScreen& operator=(const VtermTextScreen&) = delete;

  void clear() override;
  void setColour(int fg, int bg) override;
  void setCursor(int row, int column) override;
  void print(std::string_view text) override;
  void newLine() override;

  TextCell cell(int row, int column) const override;
  int cursorRow() const override;
  int cursorColumn() const override;
  bool cursorVisible() const override { return cursorVisible_ && linesBack_ == 0; }
  bool takeChanged() override {
    const bool was = changed_;
    changed_ = false;
    return was;
  }

  // A host program's output, as its terminal receives it (UTF-8 and escape sequences).
  void writeTerminalBytes(std::string_view bytes) override;
  // The bytes the terminal sends to the program for a PC key string (xterm sequences,
  // following the modes the program has set), plus any answers to its queries.
  std::string keyBytes(std::string_view pcKey) override;
  std::string takeTerminalReplies() override;
  TerminalSide* terminal() override { return this; }

  // The terminal's side (VtermTerminalSide.cpp).
  std::string terminalKeyBytes(const TerminalKey& key) override;
  std::string pasteBytes(std::string_view utf8) override;
  bool wantsMouse() const override { return mouseMode_ != 0; }
  std::string mouseBytes(const TerminalMouse& mouse) override;
  void scrollView(int lines) override;
  int linesBack() const override { return linesBack_; }
  void select(int fromRow, int fromColumn, int toRow, int toColumn) override;
  void clearSelection() override;
  std::string selectedText() const override;
  // At least this many lines that scrolled off the top are kept to scroll back to.
  static constexpr int kScrollbackLines = 2000;

  // Terminal side: what libvterm reports.
  void markChanged() { changed_ = true; }
  void setMouseMode(int mode) { mouseMode_ = mode; }
  void setCursorVisible(bool visible) {
    cursorVisible_ = visible;
    changed_ = true;
  }

 private:
  friend struct VtermCells;
  bool selected(int row, int column) const;
  // What libvterm has for the program, kept apart while asking it about its modes.
  std::string drainOutput();
  bool applicationCursorKeys();
  // Bytes straight to the library, in pieces it can take.
  void feed(std::string_view bytes);

  VTerm* vt_ = nullptr;
  VtermStreamFixer fixer_;
  std::string fixes_;  // reused
  VTermScreen* screen_ = nullptr;
  int fg_ = 7;
  int bg_ = 0;
  bool changed_ = true;
  bool cursorVisible_ = true;
  int mouseMode_ = 0;
  std::string heldReplies_;
  // Lines scrolled off the top, a ring of kScrollbackLines x kColumns cells.
  struct StoredCell {
    char32_t character;
    std::uint32_t fg, bg, attrs;  // libvterm's colours and attributes, as they were
  };
  std::vector<StoredCell> scrolled_;
  int scrolledFirst_ = 0;
  int scrolledCount_ = 0;
  int linesBack_ = 0;
  int selectionFrom_ = -1, selectionTo_ = -1;  // cell indices of the view, row-major
};

}  // namespace vant::pc
