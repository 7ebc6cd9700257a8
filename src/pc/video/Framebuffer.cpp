/*
 * Draws into a 640 x 480 array of colour indices, one byte a pixel, at index y * kWidth + x. Each
 * writer clips to the screen, keeps only a colour's low 4 bits and sets changed_, which
 * takeChanged then reports once. The glyph routines turn a row of glyph bits into a 64-bit mask of
 * byte lanes (kRowMasks, or kWideMasks for doubled pixels) and blend eight pixels with one load
 * and one store. Where a row crosses an edge they fall back to writing lane by lane. drawLine
 * hands horizontal and vertical lines to fillRect, and drawGlyphRun hands runs not wholly on
 * screen to drawGlyphRow.
 */
#include "pc/video/Framebuffer.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "pc/video/GlyphMasks.h"

namespace vant::pc {
namespace {

// Bits of one nibble, each doubled, as 8 byte lanes.
constexpr std::array<std::uint64_t, 16> makeWideMasks() {
  std::array<std::uint64_t, 16> masks{};
  for (int nib = 0; nib < 16; ++nib) {
    std::uint64_t mask = 0;
    for (int i = 0; i < 4; ++i) {
      // Bit 3 of the nibble is the leftmost pixel and fills lanes 0 and 1; nibble 0xA (bits 3 and
      // 1) gives 0x0000FFFF0000FFFF, inking pixels 0, 1, 4 and 5.
      if (nib & (0x8 >> i)) mask |= 0xFFFFULL << (16 * i);
    }
    masks[nib] = mask;
  }
  return masks;
}
constexpr auto kWideMasks = makeWideMasks();

constexpr std::uint8_t colourIndex(int colour) {
  // Callers test for -1 before calling this, since -1 & 0x0F would give 15.
  return static_cast<std::uint8_t>(colour & 0x0F);
}

bool inside(int x, int y) {
  return x >= 0 && y >= 0 && x < Framebuffer::kWidth && y < Framebuffer::kHeight;
}

}  // namespace

std::uint8_t Framebuffer::pixel(int x, int y) const {
  // Off-screen coordinates read as colour 0 instead of failing; copyOut relies on this for the
  // parts of a rectangle beyond the edges.
  return inside(x, y) ? pixels_[y * kWidth + x] : 0;
}

std::span<const std::uint8_t> Framebuffer::row(int y) const {
  return std::span<const std::uint8_t>(pixels_).subspan(static_cast<std::size_t>(y) * kWidth,
                                                        kWidth);
}

void Framebuffer::clear(int colour) {
  std::memset(pixels_.data(), colourIndex(colour), pixels_.size());
  changed_ = true;
}

void Framebuffer::setPixel(int x, int y, int colour) {
  if (!inside(x, y)) return;
  pixels_[y * kWidth + x] = colourIndex(colour);
  changed_ = true;
}

void Framebuffer::fillRect(int x1, int y1, int x2, int y2, int colour) {
  // Corners may come in any order. After the swaps the rectangle is clamped, and one wholly off
  // screen ends with x1 > x2 or y1 > y2 and draws nothing. For example, fillRect(10, 5, 3, 2, c)
  // fills columns 3-10 of rows 2-5 through the thin-bar branch.
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  x1 = std::max(x1, 0);
  y1 = std::max(y1, 0);
  x2 = std::min(x2, kWidth - 1);
  y2 = std::min(y2, kHeight - 1);
  if (x1 > x2 || y1 > y2) return;
  const std::uint8_t c = colourIndex(colour);
  const int width = x2 - x1 + 1;
  std::uint8_t* row = &pixels_[y1 * kWidth + x1];
  if (width == 1) {
    // Vertical lines, the most common shape of all: one store a row.
    for (int y = y1; y <= y2; ++y, row += kWidth) *row = c;
  } else if (width <= 16) {
    // Thin bars: a call per row would cost more than the stores.
    for (int y = y1; y <= y2; ++y, row += kWidth) {
      for (int x = 0; x < width; ++x) row[x] = c;
    }
  } else if (width == kWidth) {
    // Full-width rows lie end to end in memory, so the whole block takes one memset.
    std::memset(row, c, static_cast<std::size_t>(kWidth) * (y2 - y1 + 1));
  } else {
    for (int y = y1; y <= y2; ++y, row += kWidth)
      std::memset(row, c, static_cast<std::size_t>(width));
  }
  changed_ = true;
}

void Framebuffer::drawLine(int x1, int y1, int x2, int y2, int colour) {
  // Axis-aligned lines, a single point included, go through fillRect, which clips once instead of
  // once per pixel.
  if (y1 == y2 || x1 == x2) {
    fillRect(x1, y1, x2, y2, colour);
    return;
  }
  // Bresenham, both ends included.
  const int dx = std::abs(x2 - x1), sx = x1 < x2 ? 1 : -1;
  const int dy = -std::abs(y2 - y1), sy = y1 < y2 ? 1 : -1;
  // err is the error for the next step, with dy negative. For (0,0) to (3,1): dx is 3, dy is -1
  // and err is 2, and the loop plots (0,0), (1,0), (2,1) and (3,1).
  int err = dx + dy;
  for (;;) {
    // Each point clips itself, so a line running off screen still draws its visible part.
    setPixel(x1, y1, colour);
    if (x1 == x2 && y1 == y2) break;
    const int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x1 += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y1 += sy;
    }
  }
}

void Framebuffer::drawGlyphRow(int x, int y, std::uint8_t bits, int fg, int bg) {
  // With both layers transparent nothing can change, so changed_ is left as it is too.
  if (fg == -1 && bg == -1) return;
  if (y < 0 || y >= kHeight) return;
  std::uint64_t ink = kRowMasks[bits];
  std::uint64_t keep = 0;  // lanes that stay as they are
  std::uint64_t paint = 0;
  // A layer of -1 moves its lanes into keep instead of paint. For bits 0x81 with fg 4 and bg -1,
  // ink is lanes 0 and 7, paint holds 4 in those lanes and keep covers lanes 1-6.
  if (fg != -1)
    paint |= kByteOnes * colourIndex(fg) & ink;
  else
    keep |= ink;
  if (bg != -1)
    paint |= kByteOnes * colourIndex(bg) & ~ink;
  else
    keep |= ~ink;

  std::uint8_t* rowStart = &pixels_[y * kWidth];
  // The 64-bit path needs all 8 lanes on the row, so x must run from 0 to kWidth - 8.
  if (x >= 0 && x + 8 <= kWidth) {
    std::uint64_t old;
    std::memcpy(&old, rowStart + x, 8);
    const std::uint64_t result = (old & keep) | paint;
    std::memcpy(rowStart + x, &result, 8);
  } else {
    // Partly off screen: the same blend lane by lane.
    for (int i = 0; i < 8; ++i) {
      if (x + i < 0 || x + i >= kWidth) continue;
      const std::uint64_t lane = 0xFFULL << (8 * i);
      // Lanes of a transparent layer are skipped; every other lane takes its byte from paint.
      if (keep & lane) continue;
      rowStart[x + i] = static_cast<std::uint8_t>((paint & lane) >> (8 * i));
    }
  }
  changed_ = true;
}

void Framebuffer::drawGlyphRun(int x, int y, std::string_view codes, const GlyphSet& font, int fg,
                               int bg) {
  if ((fg == -1 && bg == -1) || codes.empty()) return;
  // Only the glyphs that reach the screen are drawn: a text of millions of characters costs no
  // more than a screen's width of them.
  if (y + font.height <= 0 || y >= kHeight || x >= kWidth) return;
  // Skips the whole glyphs left of column 0. For example, x = -20 drops 2 glyphs and starts at x =
  // -4, and a run starting there is still partly off screen, so it takes the slow path.
  const std::size_t first = x < 0 ? static_cast<std::size_t>(-static_cast<long long>(x) / 8) : 0;
  if (first >= codes.size()) return;
  x += 8 * static_cast<int>(first);
  // Keeps only as many glyphs as can touch the screen, rounding up: x = 600 keeps 5, ending
  // exactly at 640, and x = -4 keeps 81.
  codes = codes.substr(first, static_cast<std::size_t>((kWidth - x + 7) / 8));
  const int width = 8 * static_cast<int>(codes.size());
  const bool whollyInside = x >= 0 && y >= 0 && x + width <= kWidth && y + font.height <= kHeight;
  // Runs crossing an edge go glyph row by glyph row through drawGlyphRow, which clips each lane.
  if (!whollyInside) {
    for (std::size_t i = 0; i < codes.size(); ++i) {
      const auto glyph = font.glyph(static_cast<std::uint8_t>(codes[i]));
      for (int r = 0; r < font.height; ++r)
        drawGlyphRow(x + 8 * static_cast<int>(i), y + r, glyph[r], fg, bg);
    }
    return;
  }
  const std::uint64_t fgLanes = fg == -1 ? 0 : kByteOnes * colourIndex(fg);
  const std::uint64_t bgLanes = bg == -1 ? 0 : kByteOnes * colourIndex(bg);
  // Indexing the bytes directly as code * height + r relies on the GlyphSet invariant that bytes
  // holds 256 * height.
  const std::uint8_t* glyphs = font.bytes.data();
  for (int r = 0; r < font.height; ++r) {
    std::uint8_t* dst = &pixels_[(y + r) * kWidth + x];
    if (fg != -1 && bg != -1) {
      // Opaque: the old pixels do not matter, so nothing is read.
      for (char code : codes) {
        const std::uint64_t ink =
            kRowMasks[glyphs[static_cast<std::uint8_t>(code) * font.height + r]];
        const std::uint64_t result = (fgLanes & ink) | (bgLanes & ~ink);
        std::memcpy(dst, &result, 8);
        dst += 8;
      }
    } else {
      for (char code : codes) {
        const std::uint64_t ink =
            kRowMasks[glyphs[static_cast<std::uint8_t>(code) * font.height + r]];
        // With one layer transparent, paint marks the lanes of the drawn layer (ink for fg, the
        // rest for bg), and all other lanes keep their old pixels.
        const std::uint64_t paint = fg != -1 ? ink : ~ink;
        std::uint64_t old;
        std::memcpy(&old, dst, 8);
        const std::uint64_t result = (old & ~paint) | ((fg != -1 ? fgLanes : bgLanes) & paint);
        std::memcpy(dst, &result, 8);
        dst += 8;
      }
    }
  }
  changed_ = true;
}

void Framebuffer::drawWideGlyphRow(int x, int y, std::uint8_t bits, int fg) {
  // Zero bits draw nothing and there is no background layer, so a blank row returns without
  // marking a change.
  if (fg == -1 || bits == 0 || y < 0 || y >= kHeight) return;
  const std::uint64_t colour = kByteOnes * colourIndex(fg);
  std::uint8_t* rowStart = &pixels_[y * kWidth];
  // The high nibble covers the left 8 pixels and the low nibble the right 8; a half with no ink is
  // skipped.
  const std::uint64_t halves[2] = {kWideMasks[bits >> 4], kWideMasks[bits & 0x0F]};
  for (int half = 0; half < 2; ++half) {
    const int hx = x + 8 * half;
    const std::uint64_t ink = halves[half];
    if (ink == 0) continue;
    if (hx >= 0 && hx + 8 <= kWidth) {
      std::uint64_t old;
      std::memcpy(&old, rowStart + hx, 8);
      const std::uint64_t result = (old & ~ink) | (colour & ink);
      std::memcpy(rowStart + hx, &result, 8);
    } else {
      for (int i = 0; i < 8; ++i) {
        if (hx + i < 0 || hx + i >= kWidth) continue;
        if (ink & (0xFFULL << (8 * i))) rowStart[hx + i] = colourIndex(fg);
      }
    }
  }
  changed_ = true;
}

void Framebuffer::copyOut(int x1, int y1, int width, int height,
                          std::span<std::uint8_t> out) const {
  for (int r = 0; r < height; ++r) {
    for (int c = 0; c < width; ++c) {
      // out must hold width * height bytes, with row r starting at r * width; pixels off screen
      // come back as 0.
      out[static_cast<std::size_t>(r) * width + c] = pixel(x1 + c, y1 + r);
    }
  }
}

void Framebuffer::copyIn(int x, int y, int width, int height, std::span<const std::uint8_t> in) {
  for (int r = 0; r < height; ++r) {
    const int py = y + r;
    if (py < 0 || py >= kHeight) continue;
    // c0 and c1 bound the columns that land on screen. For example, x = -3 with width 10 gives c0
    // = 3 and c1 = 10, so 7 bytes go to columns 0-6, starting from the source's column 3.
    const int c0 = std::max(0, -x);
    const int c1 = std::min(width, kWidth - x);
    if (c0 >= c1) continue;
    std::memcpy(&pixels_[py * kWidth + x + c0], &in[static_cast<std::size_t>(r) * width + c0],
                static_cast<std::size_t>(c1 - c0));
  }
  // Set even when the whole rectangle fell off screen.
  changed_ = true;
}

}  // namespace vant::pc
