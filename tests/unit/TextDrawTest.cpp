#include "common/screen/TextDraw.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "TestMachine.h"
#include "pc/video/RomFonts.h"

namespace vant {
namespace {

using testing::countColour;

constexpr int kOld = 9;  // what the screen held before the text went on

std::string printable(std::string_view text) {
  std::ostringstream out;
  for (unsigned char c : text) {
    if (c >= 32 && c < 127)
      out << c;
    else
      out << "\\x" << std::hex << int{c} << std::dec;
  }
  return out.str();
}

// The first pixel of the window that differs from what the oracle wants, or "" if none.
std::string firstMismatch(const pc::Framebuffer& fb, int x1, int y1, int x2, int y2,
                          const std::function<int(int, int)>& want) {
  for (int y = y1; y <= y2; ++y) {
    for (int x = x1; x <= x2; ++x) {
      if (x < 0 || y < 0 || x >= pc::Framebuffer::kWidth || y >= pc::Framebuffer::kHeight) continue;
      if (fb.pixel(x, y) != want(x, y)) {
        std::ostringstream out;
        out << "pixel (" << x << ", " << y << ") is " << int{fb.pixel(x, y)} << ", want "
            << want(x, y);
        return out.str();
      }
    }
  }
  return "";
}

class TextDrawTest : public ::testing::Test {
 protected:
  void SetUp() override { fb.clear(kOld); }
  pc::Framebuffer fb;
};

// Each cell is the glyph in fg over bg, either layer left alone at -1, and not one pixel
// outside the cells changes, whatever the alignment of x.
TEST_F(TextDrawTest, PrintXyPaintsExactlyItsCellsInTheGivenLayers) {
  struct Case {
    std::string text;
    int x, y, fg, bg;
  };
  const Case cases[] = {{"Ag", 3, 40, 15, 1},    {"Ag", 3, 40, 15, -1},        {"Ag", 3, 40, -1, 1},
                        {"Ag", 3, 40, -1, -1},   {"Ag", 0, 0, 16, 31},         {"Ag", 5, 33, -2, 0},
                        {"Zz", 624, 464, 4, 14}, {"\xDB\xB1 W", 101, 7, 2, 12}};
  const pc::GlyphSet& font = pc::rom8x16();
  for (const Case& c : cases) {
    SCOPED_TRACE("\"" + printable(c.text) + "\" at (" + std::to_string(c.x) + ", " +
                 std::to_string(c.y) + ") fg " + std::to_string(c.fg) + " bg " +
                 std::to_string(c.bg));
    fb.clear(kOld);
    PRINTXY(fb, c.text, c.x, c.y, c.fg, c.bg);
    const int n = static_cast<int>(c.text.size());
    const auto want = [&](int x, int y) {
      const int col = x - c.x, row = y - c.y;
      if (col < 0 || col >= 8 * n || row < 0 || row >= 16) return kOld;
      const auto glyph = font.glyph(static_cast<std::uint8_t>(c.text[col / 8]));
      const bool ink = glyph[row] & (0x80 >> (col % 8));
      const int colour = ink ? c.fg : c.bg;
      return colour == -1 ? kOld : (colour & 0x0F);
    };
    EXPECT_EQ(firstMismatch(fb, c.x - 9, c.y - 2, c.x + 8 * n + 9, c.y + 18, want), "");
  }
}

TEST_F(TextDrawTest, PrintRcPutsRowsAndColumnsOnTheCellGrid) {
  struct Case {
    int row, column, x, y;
  };
  for (const Case c : {Case{1, 1, 0, 0}, Case{30, 80, 632, 464}, Case{2, 3, 16, 16}}) {
    SCOPED_TRACE("row " + std::to_string(c.row) + " column " + std::to_string(c.column));
    fb.clear(kOld);
    PRINTRC(fb, "\xDB", c.row, c.column, 14, 1);
    EXPECT_EQ(countColour(fb, c.x, c.y, c.x + 7, c.y + 15, 14), 128);
    EXPECT_EQ(countColour(fb, 0, 0, 639, 479, 14), 128);
  }
}

// Stray coordinates are outside the callers' contract, but must never wrap onto the next
// pixel row or write past the screen.
TEST_F(TextDrawTest, TextOverAnEdgeIsCutOffThere) {
  struct Case {
    int x, y, visible;
  };
  for (const Case c : {Case{636, 100, 4 * 16}, Case{-4, 100, 12 * 16}, Case{300, 470, 16 * 10},
                       Case{636, 470, 4 * 10}, Case{-20, -20, 0}}) {
    SCOPED_TRACE("at (" + std::to_string(c.x) + ", " + std::to_string(c.y) + ")");
    fb.clear(kOld);
    PRINTXY(fb, "\xDB\xDB", c.x, c.y, 14, -1);
    EXPECT_EQ(countColour(fb, 0, 0, 639, 479, 14), c.visible);
  }
}

struct PenOp {
  std::string name;
  // Draws and moves the pen.
  std::function<void(pc::Framebuffer&, std::string_view, int&, int&, int, int, int)> draw;
  // Ink of one glyph as offsets from the pen.
  std::function<bool(std::uint8_t code, int dx, int dy)> ink;
  int width, height;
};

std::vector<PenOp> penOps() {
  const auto romInk = [](const pc::GlyphSet& set, int rowRepeat) {
    return [&set, rowRepeat](std::uint8_t code, int dx, int dy) {
      return (set.glyph(code)[dy / rowRepeat] & (0x80 >> dx)) != 0;
    };
  };
  static const auto banner = pc::shippedBannerFontImage().subspan(7);
  return {
      {"TEXT8X8", TEXT8X8, romInk(pc::rom8x8(), 1), 8, 8},
      {"TEXT8X14", TEXT8X14, romInk(FONTINIT(), 1), 8, 14},
      {"TEXTTALL", TEXTTALL, romInk(pc::rom8x8(), 2), 8, 16},
      {"TEXTWIDE",
       [](pc::Framebuffer& fb, std::string_view t, int& x, int& y, int dx, int dy, int c) {
         TEXTWIDE(fb, banner, t, x, y, dx, dy, c);
       },
       [](std::uint8_t code, int dx, int dy) {
         return (banner[code * 16 + dy] & (0x80 >> (dx / 2))) != 0;
       },
       16, 16},
  };
}

// Each glyph's ink lands at its own pen position and nothing else changes; the final pen
// goes back to the caller.
TEST_F(TextDrawTest, PenTextDrawsInkAtEachPenStepAndHandsThePenBack) {
  struct Case {
    std::string text;
    int x, y, dx, dy, colour;
    int wantX, wantY;
  };
  const Case cases[] = {
      {"AB", 100, 50, 8, 0, 15, 116, 50},    {"AB", 100, 50, 0, 10, 15, 100, 70},
      {"Hi!", 300, 200, 20, 0, 4, 360, 200}, {"gW", 40, 300, 18, -17, 16, 76, 266},
      {"", 100, 50, 8, 0, 15, 100, 50},
  };
  for (const PenOp& op : penOps()) {
    for (const Case& c : cases) {
      SCOPED_TRACE(op.name + " \"" + c.text + "\" from (" + std::to_string(c.x) + ", " +
                   std::to_string(c.y) + ") step (" + std::to_string(c.dx) + ", " +
                   std::to_string(c.dy) + ") colour " + std::to_string(c.colour));
      fb.clear(kOld);
      int x = c.x, y = c.y;
      op.draw(fb, c.text, x, y, c.dx, c.dy, c.colour);
      EXPECT_EQ(x, c.wantX);
      EXPECT_EQ(y, c.wantY);
      // The cases' steps keep the glyphs apart, so every pixel belongs to at most one.
      const auto want = [&](int px, int py) {
        for (std::size_t i = 0; i < c.text.size(); ++i) {
          const int ox = px - (c.x + static_cast<int>(i) * c.dx);
          const int oy = py - (c.y + static_cast<int>(i) * c.dy);
          if (ox >= 0 && ox < op.width && oy >= 0 && oy < op.height &&
              op.ink(static_cast<std::uint8_t>(c.text[i]), ox, oy)) {
            return c.colour & 0x0F;
          }
        }
        return kOld;
      };
      EXPECT_EQ(firstMismatch(fb, 0, 0, 639, 479, want), "");
    }
  }
}

// A text far longer than the screen (a damaged title) draws what a screen's width of it draws,
// and the pen still ends where the whole text takes it.
TEST_F(TextDrawTest, TextLongerThanTheScreenDrawsOnlyWhatShows) {
  const std::string huge(1'000'000, 'W');
  for (const PenOp& op : penOps()) {
    SCOPED_TRACE(op.name);
    for (const int startX : {600, -8'000'000 + 320}) {
      SCOPED_TRACE(startX);
      const auto reference = std::make_unique<pc::Framebuffer>();
      reference->clear(kOld);
      const int firstShown = startX < 0 ? -startX / 8 - 2 : 0;
      int rx = startX + 8 * firstShown, ry = 100;
      op.draw(*reference, std::string_view(huge).substr(firstShown, 100), rx, ry, 8, 0, 14);
      fb.clear(kOld);
      int x = startX, y = 100;
      op.draw(fb, huge, x, y, 8, 0, 14);
      EXPECT_EQ(x, startX + 8 * static_cast<int>(huge.size()));
      EXPECT_EQ(y, 100);
      EXPECT_EQ(firstMismatch(fb, 0, 0, 639, 479,
                              [&](int px, int py) { return int{reference->pixel(px, py)}; }),
                "");
    }
  }
  const auto reference = std::make_unique<pc::Framebuffer>();
  reference->clear(kOld);
  PRINTXY(*reference, std::string(80, 'W'), 0, 200, 14, 1);
  fb.clear(kOld);
  PRINTXY(fb, std::string(10'000'000, 'W'), -8 * 5'000'000, 200, 14, 1);
  EXPECT_EQ(firstMismatch(fb, 0, 0, 639, 479,
                          [&](int px, int py) { return int{reference->pixel(px, py)}; }),
            "");
}

// Pinned with a font of known shapes: bit 7 covers the pen column and the one after it.
TEST_F(TextDrawTest, TextWideDoublesEveryColumnOfTheLoadedFont) {
  std::array<std::uint8_t, 4096> font{};
  const std::uint8_t rows[16] = {0x80, 0x01, 0xFF, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xA5};
  std::copy(std::begin(rows), std::end(rows), font.begin() + 'M' * 16);
  int x = 50, y = 60;
  TEXTWIDE(fb, font, "M", x, y, 18, 0, 12);
  const auto rowText = [&](int py) {
    std::string s;
    for (int px = 50; px < 68; ++px) s += fb.pixel(px, py) == 12 ? '#' : '.';
    return s;
  };
  EXPECT_EQ(rowText(60), "##................");
  EXPECT_EQ(rowText(61), "..............##..");
  EXPECT_EQ(rowText(62), "################..");
  EXPECT_EQ(rowText(63), "..................");
  EXPECT_EQ(rowText(75), "##..##....##..##..");
  EXPECT_EQ(rowText(76), "..................");
  EXPECT_EQ(x, 68);
}

}  // namespace
}  // namespace vant
