#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "pc/video/GlyphSet.h"

namespace vant::pc {

// The 640 x 480 graphics screen as colour indices 0-15, one byte a pixel.
// Every write is clipped to the screen, so a caller's stray coordinate never touches
// memory outside it. Colour arguments use their low 4 bits.
class Framebuffer {
 public:
  static constexpr int kWidth = 640;
  static constexpr int kHeight = 480;

  Framebuffer() { pixels_.fill(0); }

  std::uint8_t pixel(int x, int y) const;
  std::span<const std::uint8_t> row(int y) const;
  std::span<const std::uint8_t> pixels() const { return pixels_; }

  void clear(int colour);
  void setPixel(int x, int y, int colour);
  // Corners included, in either order.
  void fillRect(int x1, int y1, int x2, int y2, int colour);
  void drawLine(int x1, int y1, int x2, int y2, int colour);

  // One glyph row of 8 pixels at (x, y), bit 7 leftmost: set bits in fg, clear bits in bg;
  // a colour of -1 leaves that layer untouched.
  void drawGlyphRow(int x, int y, std::uint8_t bits, int fg, int bg);
  // A run of 8 x height glyphs side by side from (x, y), character i at x + 8i, drawn row
  // by row across the run: the hot path of every text operation.
  void drawGlyphRun(int x, int y, std::string_view codes, const GlyphSet& font, int fg, int bg);
  // The same row with every bit two pixels wide (16 pixels), ink only.
  void drawWideGlyphRow(int x, int y, std::uint8_t bits, int fg);

  // Copies a rectangle out (row-major, corners included) and writes one back.
  void copyOut(int x1, int y1, int width, int height, std::span<std::uint8_t> out) const;
  void copyIn(int x, int y, int width, int height, std::span<const std::uint8_t> in);

  // True once after any change; the backend presents a frame only then.
  bool takeChanged() {
    bool was = changed_;
    changed_ = false;
    return was;
  }
  void markChanged() { changed_ = true; }

 private:
  std::array<std::uint8_t, kWidth * kHeight> pixels_;
  bool changed_ = true;
};

}  // namespace vant::pc
