#pragma once
#include <memory>
#include <string_view>

#include "pc/video/Framebuffer.h"
#include "pc/video/TextScreen.h"
#include "pc/video/UnifontPages.h"

namespace vant::pc {

enum class VideoMode { Text, Graphics };

// The display adapter: the graphics screen, the text screen and which one shows.
// Also the adapter's own text output on the graphics screen (cursor and colour), which
// draws opaque 8 x 16 cells on a black background.
class Video {
 public:
  // Takes ownership of the text screen.
  explicit Video(std::unique_ptr<TextScreen> textScreen);

  VideoMode mode() const { return mode_; }
  Framebuffer& framebuffer() { return framebuffer_; }
  const Framebuffer& framebuffer() const { return framebuffer_; }
  TextScreen& textScreen() { return *text_; }
  const TextScreen& textScreen() const { return *text_; }
  // The glyphs of the characters outside code page 437 on the text screen.
  const UnifontPages& unicodeFont() const { return unicodeFont_; }
  // Swaps in another text screen (the terminal emulator); takes ownership.
  void replaceTextScreen(std::unique_ptr<TextScreen> textScreen);

  void setGraphicsMode();
  void setTextMode();
  void clearScreen();
  // On the graphics screen only the foreground counts; bg -1 keeps the text screen's.
  void setTextColour(int fg, int bg = -1);
  void setTextPosition(int row, int column);
  // The row of the text cursor on the screen showing.
  int textRow() const;
  void print(std::string_view text, bool lineEnd);

  // True once after anything visible changed.
  bool takeChanged();

 private:
  Framebuffer framebuffer_;
  std::unique_ptr<TextScreen> text_;
  UnifontPages unicodeFont_;
  VideoMode mode_ = VideoMode::Text;
  bool modeChanged_ = true;
  int graphicsRow_ = 1;
  int graphicsColumn_ = 1;
  int graphicsColour_ = 15;
  int textFg_ = 7;
  int textBg_ = 0;
};

}  // namespace vant::pc
