#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace vant::pc {

class TerminalSide;

// How a cell's glyph is drawn beyond its colours; bits of TextCell::style.
enum CellStyle : std::uint8_t {
  kUnderline = 1,
  kDoubleUnderline = 2,
  kStrike = 4,
  kBlink = 8,       // shown and hidden in turn, about twice a second
  kWideLeft = 16,   // the left half of a double-width character
  kWideRight = 32,  // its right half
};

struct TextCell {
  std::uint8_t code = ' ';  // code page 437; '?' for a character outside it
  std::uint8_t fg = 7;
  std::uint8_t bg = 0;
  std::uint8_t style = 0;  // CellStyle bits
  char32_t other = 0;      // a character outside code page 437 (Unicode), else 0
};

// The 80 x 25 colour text screen. Rows and columns count from 1.
// The virtual PC's own messages and, later, terminal programs write to the same screen.
class TextScreen {
 public:
  static constexpr int kColumns = 80;
  static constexpr int kRows = 25;

  virtual ~TextScreen() = default;

  // Every cell blank in the current background; cursor to row 1, column 1.
  virtual void clear() = 0;
  virtual void setColour(int fg, int bg) = 0;
  virtual void setCursor(int row, int column) = 0;
  // Code page 437 bytes, each drawn as its glyph; the cursor advances, wraps and scrolls.
  virtual void print(std::string_view text) = 0;
  virtual void newLine() = 0;

  virtual TextCell cell(int row, int column) const = 0;
  virtual int cursorRow() const = 0;
  virtual int cursorColumn() const = 0;
  virtual bool cursorVisible() const { return true; }

  // True once after any change.
  virtual bool takeChanged() = 0;

  // The terminal side, for a host program attached to the screen: its output bytes,
  // the bytes a PC key string sends it, and answers to its queries.
  virtual void writeTerminalBytes(std::string_view bytes) { print(bytes); }
  virtual std::string keyBytes(std::string_view pcKey) { return std::string(pcKey); }
  virtual std::string takeTerminalReplies() { return {}; }
  // The terminal's own side (keys, paste, mouse, scrollback), when the screen is a terminal.
  virtual TerminalSide* terminal() { return nullptr; }
};

}  // namespace vant::pc
