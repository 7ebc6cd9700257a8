/*
 * Keeps one of two screens showing and sends clearing, colour, cursor and printing to it. In text
 * mode these go to the owned text screen. In graphics mode they go to the framebuffer, with the
 * adapter's own cursor over an 80 x 30 grid of cells. Mode switches and text screen swaps set a
 * flag, so takeChanged reports a visible change even when neither surface changed.
 */
#include "pc/video/Video.h"

#include <algorithm>

#include "pc/video/RomFonts.h"

namespace vant::pc {
namespace {
// 30 rows of 16 pixels and 80 columns of 8 pixels, matching the cell size print uses.
constexpr int kGraphicsRows = 30;
constexpr int kGraphicsColumns = 80;
}  // namespace

Video::Video(std::unique_ptr<TextScreen> textScreen) : text_(std::move(textScreen)) {}

void Video::replaceTextScreen(std::unique_ptr<TextScreen> textScreen) {
  text_ = std::move(textScreen);
  modeChanged_ = true;
}

void Video::setGraphicsMode() {
  mode_ = VideoMode::Graphics;
  framebuffer_.clear(0);
  graphicsRow_ = 1;
  graphicsColumn_ = 1;
  modeChanged_ = true;
}

void Video::setTextMode() {
  mode_ = VideoMode::Text;
  modeChanged_ = true;
}

void Video::clearScreen() {
  if (mode_ == VideoMode::Graphics) {
    framebuffer_.clear(0);
    graphicsRow_ = 1;
    graphicsColumn_ = 1;
  } else {
    text_->clear();
  }
}

void Video::setTextColour(int fg, int bg) {
  // The graphics colour follows fg even in text mode, so it is already set when graphics mode
  // starts.
  graphicsColour_ = fg;
  textFg_ = fg;
  if (bg != -1) textBg_ = bg;
  text_->setColour(textFg_, textBg_);
}

void Video::setTextPosition(int row, int column) {
  if (mode_ == VideoMode::Graphics) {
    graphicsRow_ = std::clamp(row, 1, kGraphicsRows);
    graphicsColumn_ = std::clamp(column, 1, kGraphicsColumns);
  } else {
    text_->setCursor(row, column);
  }
}

int Video::textRow() const {
  return mode_ == VideoMode::Graphics ? graphicsRow_ : text_->cursorRow();
}

void Video::print(std::string_view text, bool lineEnd) {
  if (mode_ == VideoMode::Text) {
    text_->setColour(textFg_, textBg_);
    text_->print(text);
    if (lineEnd) text_->newLine();
    return;
  }
  const GlyphSet& font = rom8x16();
  for (char ch : text) {
    // Wrapping is checked before each character, so a line that ends exactly at column 80 does not
    // wrap until more text comes. The row stops at 30, so text past the bottom overwrites row 30
    // instead of scrolling.
    if (graphicsColumn_ > kGraphicsColumns) {
      graphicsColumn_ = 1;
      graphicsRow_ = std::min(graphicsRow_ + 1, kGraphicsRows);
    }
    // For example, row 2, column 3 draws at x 16, y 16.
    const int x = (graphicsColumn_ - 1) * 8;
    const int y = (graphicsRow_ - 1) * 16;
    framebuffer_.drawGlyphRun(x, y, std::string_view(&ch, 1), font, graphicsColour_, 0);
    ++graphicsColumn_;
  }
  if (lineEnd) {
    graphicsColumn_ = 1;
    graphicsRow_ = std::min(graphicsRow_ + 1, kGraphicsRows);
  }
}

bool Video::takeChanged() {
  // Both surfaces are polled on every call so that each one's own flag clears. A change on the
  // screen not showing is dropped.
  const bool frame = framebuffer_.takeChanged();
  const bool text = text_->takeChanged();
  const bool mode = modeChanged_;
  modeChanged_ = false;
  return mode || (mode_ == VideoMode::Graphics ? frame : text);
}

}  // namespace vant::pc
