/*
 * Turns the video's current screen into pixels or text. renderTextScreen builds each 8 x 16 cell's
 * glyph rows, from Unifont when the cell holds a character outside code page 437 and from the ROM
 * font otherwise. It adds the style rows and blends them in the cell's two colours with kRowMasks.
 * captureScreen uses it for the text screen and copies the framebuffer otherwise. readScreenText
 * reads text cells directly; on the graphics screen it matches each cell's pixels against a
 * shape-to-code index built once from the same ROM font. readScreenUtf8 builds on both.
 */
#include "pc/video/ScreenImage.h"

#include <array>
#include <cstring>
#include <unordered_map>

#include "pc/video/Cp437.h"
#include "pc/video/GlyphMasks.h"
#include "pc/video/RomFonts.h"

namespace vant::pc {
namespace {

using GlyphBits = std::array<std::uint8_t, 16>;

struct GlyphBitsHash {
  std::size_t operator()(const GlyphBits& bits) const {
    std::uint64_t a, b;
    std::memcpy(&a, bits.data(), 8);
    std::memcpy(&b, bits.data() + 8, 8);
    // Combines the two 8-byte halves of a 16-row shape into one key.
    return std::hash<std::uint64_t>{}(a * 31 + b);
  }
};

// Glyph shape -> character. Where two characters share a shape, printable ASCII wins,
// then the lower code.
std::unordered_map<GlyphBits, std::uint8_t, GlyphBitsHash> glyphIndex() {
  std::unordered_map<GlyphBits, std::uint8_t, GlyphBitsHash> index;
  const GlyphSet& font = rom8x16();
  const auto add = [&](int code) {
    GlyphBits bits;
    const auto glyph = font.glyph(static_cast<std::uint8_t>(code));
    std::copy(glyph.begin(), glyph.end(), bits.begin());
    // emplace keeps the first code stored for a shape, so the order of the two loops below sets
    // the precedence.
    index.emplace(bits, static_cast<std::uint8_t>(code));
  };
  for (int c = 32; c < 127; ++c) add(c);
  // Codes 32-126 are already in, so this pass adds only the shapes still missing, lowest code
  // first.
  for (int c = 0; c < 256; ++c) add(c);
  return index;
}

std::string trimRight(std::string s) {
  // For an all-blank string find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole
  // string is erased.
  s.erase(s.find_last_not_of(' ') + 1);
  return s;
}

char readCell(const Framebuffer& fb, int x0, int y0,
              const std::unordered_map<GlyphBits, std::uint8_t, GlyphBitsHash>& index) {
  const std::uint8_t first = fb.pixel(x0, y0);
  int other = -1;
  for (int y = y0; y < y0 + 16; ++y) {
    for (int x = x0; x < x0 + 8; ++x) {
      const std::uint8_t p = fb.pixel(x, y);
      if (p == first) continue;
      // Collects at most two colours; a third means the cell holds no single glyph.
      if (other == -1)
        other = p;
      else if (p != other)
        return '?';
    }
  }
  if (other == -1) return ' ';
  // Either colour may be the ink.
  for (const std::uint8_t ink : {static_cast<std::uint8_t>(other), first}) {
    GlyphBits bits{};
    for (int r = 0; r < 16; ++r) {
      for (int c = 0; c < 8; ++c) {
        if (fb.pixel(x0 + c, y0 + r) == ink) bits[r] |= static_cast<std::uint8_t>(0x80 >> c);
      }
    }
    if (auto it = index.find(bits); it != index.end()) return static_cast<char>(it->second);
  }
  return '?';
}

}  // namespace

bool renderTextScreen(const TextScreen& text, const UnifontPages& unicodeFont, ScreenImage& out,
                      BlinkPhase phase) {
  constexpr int kCellHeight = 16;
  constexpr int kStrikeRow = 7;  // where the font draws its dash
  out.width = TextScreen::kColumns * 8;
  out.height = TextScreen::kRows * kCellHeight;
  out.pixels.resize(static_cast<std::size_t>(out.width) * out.height);
  const GlyphSet& font = rom8x16();
  bool blinks = false;
  std::array<std::uint8_t, kCellHeight> rows{};
  for (int row = 1; row <= TextScreen::kRows; ++row) {
    for (int col = 1; col <= TextScreen::kColumns; ++col) {
      const TextCell cell = text.cell(row, col);
      const UnifontPages::Glyph other =
          cell.other != 0 ? unicodeFont.glyph(cell.other) : UnifontPages::Glyph{};
      if (other.rows) {
        // Each cell draws its own half of a wide glyph; a narrow one leaves a right half blank.
        const std::size_t half = (cell.style & kWideRight) ? 1 : 0;
        if (half == 1 && !other.wide)
          rows.fill(0);
        else
          for (std::size_t r = 0; r < rows.size(); ++r) rows[r] = other.rows[2 * r + half];
      } else {
        const auto glyph = font.glyph(cell.code);
        std::copy(glyph.begin(), glyph.end(), rows.begin());
      }
      if (cell.style != 0) {
        // Style rows are set after the glyph so they draw over it: underline on row 15, with
        // double underline adding row 13.
        if (cell.style & (kUnderline | kDoubleUnderline)) rows[kCellHeight - 1] = 0xFF;
        if (cell.style & kDoubleUnderline) rows[kCellHeight - 3] = 0xFF;
        if (cell.style & kStrike) rows[kStrikeRow] = 0xFF;
        // Blink is checked last so a hidden phase also blanks underline and strike rows. blinks is
        // reported in either phase, so the caller knows the two phases differ.
        if (cell.style & kBlink) {
          blinks = true;
          if (phase == BlinkPhase::Hidden) rows.fill(0);
        }
      }
      const std::uint64_t fg = kByteOnes * cell.fg, bg = kByteOnes * cell.bg;
      std::uint8_t* dst =
          &out.pixels[static_cast<std::size_t>((row - 1) * kCellHeight) * out.width +
                      (col - 1) * 8];
      // Cell (row, col) starts at pixel row (row - 1) * 16 and column (col - 1) * 8 of the
      // 640-wide image; each step writes one 8-pixel row.
      for (int r = 0; r < kCellHeight; ++r, dst += out.width) {
        const std::uint64_t ink = kRowMasks[rows[static_cast<std::size_t>(r)]];
        const std::uint64_t result = (fg & ink) | (bg & ~ink);
        std::memcpy(dst, &result, 8);
      }
    }
  }
  return blinks;
}

ScreenImage captureScreen(const Video& video) {
  ScreenImage image;
  if (video.mode() == VideoMode::Text) {
    // Snapshots use the default Shown phase.
    renderTextScreen(video.textScreen(), video.unicodeFont(), image);
    return image;
  }
  image.width = Framebuffer::kWidth;
  image.height = Framebuffer::kHeight;
  const auto pixels = video.framebuffer().pixels();
  image.pixels.assign(pixels.begin(), pixels.end());
  return image;
}

std::vector<std::string> readScreenText(const Video& video) {
  std::vector<std::string> lines;
  if (video.mode() == VideoMode::Text) {
    const TextScreen& text = video.textScreen();
    for (int row = 1; row <= TextScreen::kRows; ++row) {
      std::string line;
      for (int col = 1; col <= TextScreen::kColumns; ++col)
        line += static_cast<char>(text.cell(row, col).code);
      lines.push_back(trimRight(std::move(line)));
    }
    return lines;
  }
  // Built on the first graphics-mode call and kept from then on.
  static const auto index = glyphIndex();
  // 30 rows of 16 pixels and 80 columns of 8 pixels cover the 640 x 480 screen exactly.
  for (int row = 0; row < 30; ++row) {
    std::string line;
    for (int col = 0; col < 80; ++col)
      line += readCell(video.framebuffer(), col * 8, row * 16, index);
    lines.push_back(trimRight(std::move(line)));
  }
  return lines;
}

std::vector<std::string> readScreenUtf8(const Video& video) {
  std::vector<std::string> lines;
  // The graphics screen can only be read back as code page 437 shapes, so its lines are converted
  // as they are.
  if (video.mode() != VideoMode::Text) {
    for (const std::string& line : readScreenText(video)) lines.push_back(cp437ToUtf8(line));
    return lines;
  }
  const TextScreen& text = video.textScreen();
  for (int row = 1; row <= TextScreen::kRows; ++row) {
    std::string line;
    for (int col = 1; col <= TextScreen::kColumns; ++col) {
      const TextCell cell = text.cell(row, col);
      // A double-width character is written once, from its left cell.
      if (cell.style & kWideRight) continue;
      if (cell.other != 0)
        appendUnicodeAsUtf8(line, cell.other);
      else
        appendUnicodeAsUtf8(line, cp437ToUnicode(cell.code));
    }
    lines.push_back(trimRight(std::move(line)));
  }
  return lines;
}

}  // namespace vant::pc
