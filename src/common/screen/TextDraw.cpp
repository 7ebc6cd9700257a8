#include "common/screen/TextDraw.h"

#include "pc/video/RomFonts.h"

namespace vant {
namespace {

void penText(pc::Framebuffer& fb, const pc::GlyphSet& font, int rowRepeat, std::string_view text,
             int& x, int& y, int dx, int dy, int colour) {
  for (char ch : text) {
    const auto glyph = font.glyph(static_cast<std::uint8_t>(ch));
    for (int r = 0; r < font.height; ++r) {
      for (int k = 0; k < rowRepeat; ++k)
        fb.drawGlyphRow(x, y + r * rowRepeat + k, glyph[r], colour, -1);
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
  if (font.size() < 4096) return;
  for (char ch : text) {
    const auto glyph =
        font.subspan(static_cast<std::size_t>(static_cast<std::uint8_t>(ch)) * 16, 16);
    for (int r = 0; r < 16; ++r) fb.drawWideGlyphRow(x, y + r, glyph[r], colour);
    x += dx;
    y += dy;
  }
}

const pc::GlyphSet& FONTINIT() {
  return pc::rom8x14();
}

}  // namespace vant
