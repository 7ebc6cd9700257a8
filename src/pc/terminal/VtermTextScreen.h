#pragma once
#include <string>
#include <string_view>

#include "pc/terminal/VtermStreamFixer.h"
#include "pc/video/TextScreen.h"

struct VTerm;
struct VTermScreen;

namespace vant::pc {

// The 80 x 25 text screen as a terminal emulator (libvterm) with the VGA palette. The
// PC's own messages and a host program's output go through the same terminal, so the
// picture is one. Colours are VGA indices on this side and ANSI ones on the terminal's.
class VtermTextScreen final : public TextScreen {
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
  bool cursorVisible() const override { return cursorVisible_; }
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

  // Terminal side: what libvterm reports.
  void markChanged() { changed_ = true; }
  void setCursorVisible(bool visible) {
    cursorVisible_ = visible;
    changed_ = true;
  }

 private:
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
};

}  // namespace vant::pc
