/*
 * Draws text on the graphics framebuffer. PRINTXY and PRINTRC place opaque 8 x 16 ROM cells at a
 * pixel or at a text cell. The TEXT* functions are pen text: each glyph's ink is drawn at (x, y),
 * the pen then steps by (dx, dy), and the final pen is written back to the caller. penText serves
 * the ROM fonts, and TEXTWIDE serves a caller-supplied 4096-byte font drawn 16 pixels wide. Glyphs
 * that fall wholly off screen are skipped. Once no later glyph can appear, the rest of the text
 * only moves the pen.
 */
#include "common/screen/TextDraw.h"

#include <algorithm>
#include <cstdint>

#include "pc/video/RomFonts.h"

namespace vant {
namespace {

constexpr int kWidth = pc::Framebuffer::kWidth, kHeight = pc::Framebuffer::kHeight;

// Whether a glyph of this size at the pen misses the screen, and whether every later one will,
// the pen moving away from it.
bool offScreen(int x, int y, int width, int height) {
  // A glyph is off screen when none of its width x height box overlaps the kWidth x kHeight area.
  return x + width <= 0 || x >= kWidth || y + height <= 0 || y >= kHeight;
}
// The pen can't come back once it is past an edge and its step doesn't point back. For example, x
// = 640 with dx = 8 is gone for good, but x = 640 with dx = -8 is not.
bool goneForGood(int x, int y, int dx, int dy, int width, int height) {
  return (x >= kWidth && dx >= 0) || (y >= kHeight && dy >= 0) || (x + width <= 0 && dx <= 0) ||
         (y + height <= 0 && dy <= 0);
}

// The pen after the rest of a text that can no longer show: moved, not drawn.
void skipRest(std::size_t rest, int& x, int& y, int dx, int dy) {
  const auto moved = [rest](int at, int step) {
    // The end is worked out in 64 bits and clamped to half the 32-bit range. A long text with a
    // large step then can't overflow, and neither can later arithmetic on the pen.
    const long long end = at + static_cast<long long>(step) * static_cast<long long>(rest);
    return static_cast<int>(std::clamp<long long>(end, INT32_MIN / 2, INT32_MAX / 2));
  };
  x = moved(x, dx);
  y = moved(y, dy);
}

void penText(pc::Framebuffer& fb, const pc::GlyphSet& font, int rowRepeat, std::string_view text,
             int& x, int& y, int dx, int dy, int colour) {
  // With rowRepeat 2 each font row is drawn twice, so an 8 x 8 glyph stands 16 pixels tall.
  const int height = font.height * rowRepeat;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // The pen still ends where it would have if every remaining character had been drawn.
    if (goneForGood(x, y, dx, dy, 8, height)) return skipRest(text.size() - i, x, y, dx, dy);
    // A glyph partly on screen is still drawn. Only ones wholly outside are skipped, and they
    // still advance the pen.
    if (!offScreen(x, y, 8, height)) {
      const auto glyph = font.glyph(static_cast<std::uint8_t>(text[i]));
      for (int r = 0; r < font.height; ++r) {
        for (int k = 0; k < rowRepeat; ++k)
          fb.drawGlyphRow(x, y + r * rowRepeat + k, glyph[r], colour, -1);
      }
    }
    x += dx;
    y += dy;
  }
}

}  // namespace

void PRINTXY(pc::Framebuffer& fb, std::string_view text, int x, int y, int fg, int bg) {
  fb.drawGlyphRun(x, y, text, pc::rom8x16(), fg, bg);
}

void PRINTRC(pc::Framebuffer& fb, std::string_view text, int row, int column, int fg, int bg) {
  // Text cells are 8 x 16 and 1-based. Row 30, column 1 maps to pixel (0, 464).
  PRINTXY(fb, text, (column - 1) * 8, (row - 1) * 16, fg, bg);
}

void TEXT8X8(pc::Framebuffer& fb, std::string_view text, int& x, int& y, int dx, int dy,
             int colour) {
  penText(fb, pc::rom8x8(), 1, text, x, y, dx, dy, colour);
}

void TEXT8X14(pc::Framebuffer& fb, std::string_view text, int& x, int& y, int dx, int dy,
              int colour) {
  penText(fb, pc::rom8x14(), 1, text, x, y, dx, dy, colour);
}

void TEXTTALL(pc::Framebuffer& fb, std::string_view text, int& x, int& y, int dx, int dy,
              int colour) {
  penText(fb, pc::rom8x8(), 2, text, x, y, dx, dy, colour);
}

void TEXTWIDE(pc::Framebuffer& fb, std::span<const std::uint8_t> font, std::string_view text,
              int& x, int& y, int dx, int dy, int colour) {
  // With a font shorter than 256 glyphs of 16 bytes, nothing is drawn and the pen is left where it
  // was.
  if (font.size() < 4096) return;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (goneForGood(x, y, dx, dy, 16, 16)) return skipRest(text.size() - i, x, y, dx, dy);
    if (!offScreen(x, y, 16, 16)) {
      // Each glyph is 16 consecutive bytes. Character byte 65 starts at offset 1040.
      const auto glyph =
          font.subspan(static_cast<std::size_t>(static_cast<std::uint8_t>(text[i])) * 16, 16);
      for (int r = 0; r < 16; ++r) fb.drawWideGlyphRow(x, y + r, glyph[r], colour);
    }
    x += dx;
    y += dy;
  }
}

// Gives the 8 x 14 ROM set that TEXT8X14 also uses.
const pc::GlyphSet& FONTINIT() {
  return pc::rom8x14();
}

}  // namespace vant
