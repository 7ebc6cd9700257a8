/*
 * Tests the window and button-bar routines by drawing into a framebuffer cleared to kBack and
 * reading pixels back. picture turns a rectangle into rows of letters so a whole small window can
 * be compared at once. runs squeezes one row into colour-and-count runs so that wide rows stay
 * readable. Each test also counts the remaining background pixels to show that nothing was drawn
 * outside the expected area.
 */
#include "common/screen/DRAWVGA.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "TestMachine.h"

namespace vant {
namespace {

using testing::countColour;

// No drawing call here uses colour 5, so any pixel still 5 was not touched.
constexpr int kBack = 5;

// The pixels of a rectangle as one string per row, each colour as a letter.
std::vector<std::string> picture(const pc::Framebuffer& fb, int x1, int y1, int x2, int y2,
                                 const std::map<int, char>& letters) {
  std::vector<std::string> rows;
  for (int y = y1; y <= y2; ++y) {
    std::string row;
    for (int x = x1; x <= x2; ++x) {
      const auto it = letters.find(fb.pixel(x, y));
      // A colour missing from the map shows as '?', so an unexpected colour stands out in the
      // failure output.
      row += it == letters.end() ? '?' : it->second;
    }
    rows.push_back(row);
  }
  return rows;
}

// One pixel row from x1 to x2 as runs "colour x count", e.g. "5x1 15x385 5x1".
std::string runs(const pc::Framebuffer& fb, int x1, int x2, int y) {
  std::string out;
  int x = x1;
  while (x <= x2) {
    const int c = fb.pixel(x, y);
    int n = 0;
    while (x <= x2 && fb.pixel(x, y) == c) ++x, ++n;
    if (!out.empty()) out += ' ';
    out += std::to_string(c) + "x" + std::to_string(n);
  }
  return out;
}

class DrawVgaTest : public ::testing::Test {
 protected:
  void SetUp() override { fb.clear(kBack); }
  pc::Framebuffer fb;
};

// Light 3-pixel bevel top and left, dark 4-pixel bevel right and bottom with the dark
// edge winning both outer corners, the outline 6 in and 7 in, the shadow offset by 6.
TEST_F(DrawVgaTest, SmallWindowMatchesItsPictureWithShadow) {
  // The corners are (2,2) and (21,19), then the light, dark, fill, outline and shadow colours, as
  // the letters map below reads them. The shadow covers x 8–27 and y 8–25.
  DRAWVGA(fb, 2, 2, 21, 19, 15, 8, 7, 0, 4);
  const std::vector<std::string> want = {
      "..............................", "..............................",
      "..LLLLLLLLLLLLLLLLLLLD........", "..LLLLLLLLLLLLLLLLLLDD........",
      "..LLLLLLLLLLLLLLLLLDDD........", "..LLLFFFFFFFFFFFFFDDDD........",
      "..LLLFFFFFFFFFFFFFDDDD........", "..LLLFFFFFFFFFFFFFDDDD........",
      "..LLLFFFOOOOOOOFFFDDDDSSSSSS..", "..LLLFFFOFFFFFOFFFDDDDSSSSSS..",
      "..LLLFFFOFFFFFOFFFDDDDSSSSSS..", "..LLLFFFOFFFFFOFFFDDDDSSSSSS..",
      "..LLLFFFOOOOOOOFFFDDDDSSSSSS..", "..LLLFFFFFFFFFFFFFDDDDSSSSSS..",
      "..LLLFFFFFFFFFFFFFDDDDSSSSSS..", "..LLLFFFFFFFFFFFFFDDDDSSSSSS..",
      "..LLLDDDDDDDDDDDDDDDDDSSSSSS..", "..LLDDDDDDDDDDDDDDDDDDSSSSSS..",
      "..LDDDDDDDDDDDDDDDDDDDSSSSSS..", "..DDDDDDDDDDDDDDDDDDDDSSSSSS..",
      "........SSSSSSSSSSSSSSSSSSSS..", "........SSSSSSSSSSSSSSSSSSSS..",
      "........SSSSSSSSSSSSSSSSSSSS..", "........SSSSSSSSSSSSSSSSSSSS..",
      "........SSSSSSSSSSSSSSSSSSSS..", "........SSSSSSSSSSSSSSSSSSSS..",
      "..............................", "..............................",
  };
  const std::map<int, char> letters{{15, 'L'}, {8, 'D'}, {7, 'F'},
                                    {0, 'O'},  {4, 'S'}, {kBack, '.'}};
  // The 30×28 area takes in two background rows and columns past the shadow, so it shows where the
  // drawing stops.
  EXPECT_EQ(picture(fb, 0, 0, 29, 27, letters), want);
}

TEST_F(DrawVgaTest, FullScreenWindowWithoutShadowStaysInsideItsCorners) {
  // A shadow colour of -1 draws no shadow.
  DRAWVGA(fb, 10, 10, 630, 470, 15, 8, 7, 0, -1);
  EXPECT_EQ(fb.pixel(630, 10), 8);
  EXPECT_EQ(fb.pixel(10, 470), 8);
  EXPECT_EQ(fb.pixel(12, 12), 15);
  EXPECT_EQ(fb.pixel(13, 13), 7);
  // Row 240 reads left to right: 2 background, light x 10–12, fill x 13–15, outline at 16 (10+6),
  // 606 fill, outline at 623 (630−7), fill x 624–626, dark x 627–630, then 2 background.
  EXPECT_EQ(runs(fb, 8, 632, 240), "5x2 15x3 7x3 0x1 7x606 0x1 7x3 8x4 5x2");
  // At y 16 (10+6) and y 463 (470−7) the middle columns are outline colour, which is the outline's
  // top and bottom edge.
  EXPECT_EQ(runs(fb, 320 - 1, 320, 16), "0x2");
  EXPECT_EQ(runs(fb, 320 - 1, 320, 463), "0x2");
  // The window covers x 10–630 and y 10–470, 621×461 pixels; with no shadow every other pixel must
  // still be background.
  const int outside = 640 * 480 - 621 * 461;
  EXPECT_EQ(countColour(fb, 0, 0, 639, 479, kBack), outside);
}

// Bar r covers y (r-1)*16 to r*16-1 between its fixed edges and nothing else.
TEST_F(DrawVgaTest, ButtonBarsFillTheirSixteenRowsBetweenTheirEdges) {
  using Bar = void (*)(pc::Framebuffer&, int, int, int, int, int);
  struct Case {
    const char* name;
    Bar draw;
    int xl, xr, r, selected;
  };
  // Each routine has its own fixed xl and xr. A selected value of 0 draws the raised bar; 1, 2 and
  // -1 all draw the pressed one.
  const Case cases[] = {
      {"DRAWBOXA", DRAWBOXA, 122, 506, 1, 0},  {"DRAWBOXA", DRAWBOXA, 122, 506, 11, -1},
      {"DRAWBOXL", DRAWBOXL, 40, 267, 3, 0},   {"DRAWBOXL", DRAWBOXL, 40, 267, 5, 1},
      {"DRAWBOXR", DRAWBOXR, 312, 588, 30, 0}, {"DRAWBOXR", DRAWBOXR, 312, 588, 2, 2},
  };
  constexpr int c1 = 15, c2 = 8, fill = 7;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " bar " + std::to_string(c.r) + " selected " +
                 std::to_string(c.selected));
    fb.clear(kBack);
    c.draw(fb, c.r, c.selected, c1, c2, fill);
    // Worked: bar 30 gives y1 = 464, so it covers y 464–479, the last 16 rows of a 480-row screen.
    const int y1 = (c.r - 1) * 16, w = c.xr - c.xl + 1;
    const auto edge = [](int colour, int n) {
      return std::to_string(colour) + "x" + std::to_string(n);
    };
    const std::string out = "5x1";
    for (int k = 0; k < 16; ++k) {
      SCOPED_TRACE("pixel row y1 + " + std::to_string(k));
      std::string want;
      // The pressed bar has a dark top row and is fill below it. The raised bar has a light top
      // row, dark rows 14 and 15, and in between 1 light pixel, w−3 fill and 2 dark.
      if (c.selected != 0) {
        want = k == 0 ? edge(c2, w) : edge(fill, w);
      } else if (k == 0) {
        want = edge(c1, w);
      } else if (k >= 14) {
        want = edge(c2, w);
      } else {
        want = edge(c1, 1) + " " + edge(fill, w - 3) + " " + edge(c2, 2);
      }
      EXPECT_EQ(runs(fb, c.xl - 1, c.xr + 1, y1 + k), out + " " + want + " " + out);
    }
    // Only the bar's 16×w pixels may leave the background colour.
    EXPECT_EQ(countColour(fb, 0, 0, 639, 479, kBack), 640 * 480 - 16 * w);
  }
}

}  // namespace
}  // namespace vant
