#pragma once
#include <span>
#include <string_view>

#include "pc/video/Framebuffer.h"
#include "pc/video/GlyphSet.h"

namespace vant {

// Text on the graphics screen. A colour of -1 leaves its layer undrawn; any other
// colour uses its low 4 bits. Text is code page 437 bytes.

// Opaque 8 x 16 cells of the adapter font, character i at (x + 8i, y).
void PRINTXY(pc::Framebuffer& fb, std::string_view text, int x, int y, int fg, int bg);
// The same at a 1-based text cell (80 x 30).
void PRINTRC(pc::Framebuffer& fb, std::string_view text, int row, int column, int fg, int bg);

// Transparent pen text: each glyph's ink at the pen, then the pen moves by (dx, dy).
// The final pen is written back into x and y.
void TEXT8X8(pc::Framebuffer& fb, std::string_view text, int& x, int& y, int dx, int dy,
             int colour);
void TEXT8X14(pc::Framebuffer& fb, std::string_view text, int& x, int& y, int dx, int dy,
              int colour);
// The 8 x 8 glyphs with every row doubled.
void TEXTTALL(pc::Framebuffer& fb, std::string_view text, int& x, int& y, int dx, int dy,
              int colour);
// A loaded 256 x 16 font (4096 bytes) with every column doubled: 16 x 16 glyphs.
void TEXTWIDE(pc::Framebuffer& fb, std::span<const std::uint8_t> font, std::string_view text,
              int& x, int& y, int dx, int dy, int colour);

// Locates the adapter's 8 x 14 set; here it is always at hand.
const pc::GlyphSet& FONTINIT();

}  // namespace vant
