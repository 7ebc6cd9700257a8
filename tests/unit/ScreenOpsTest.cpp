/*
 * Tests the drawing helpers line, saveRect and restoreRect on a Framebuffer, and loadFontImage on
 * files in a scratch folder. Line kinds are checked pixel by pixel in the top-left corner, a long
 * shallow line for continuity, and a restored rectangle for its exact placement. The font loader
 * must accept the shipped banner image, even with one extra trailing byte, and return the bytes
 * after its 7-byte header. It must refuse a short file, a changed first byte, a 1 MiB file, a
 * missing file, a FIFO, a folder and a device.
 */
#include "common/screen/ScreenOps.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <string>
#include <vector>

#include "ScratchFolder.h"
#include "common/files/FontImage.h"
#include "pc/video/RomFonts.h"

namespace vant {
namespace {

// The top-left 12 x 8 pixels, '#' for colour 3 and '.' for anything else.
std::vector<std::string> corner(const pc::Framebuffer& fb) {
  // Reads 12 columns by 8 rows from the origin; colour 3 is the colour that every line case draws
  // with.
  std::vector<std::string> rows;
  for (int y = 0; y < 8; ++y) {
    std::string row;
    for (int x = 0; x < 12; ++x) row += fb.pixel(x, y) == 3 ? '#' : '.';
    rows.push_back(row);
  }
  return rows;
}

// Both corner points belong to every kind, whichever way round they are given.
TEST(ScreenOpsTest, LineKindsIncludeBothCornerPoints) {
  struct Case {
    const char* name;
    int x1, y1, x2, y2;
    LineKind kind;
    std::vector<std::string> want;
  };
  const std::vector<std::string> outline = {"............", ".#####......", ".#...#......",
                                            ".#...#......", ".#####......", "............",
                                            "............", "............"};
  const std::vector<std::string> filled = {"............", ".#####......", ".#####......",
                                           ".#####......", ".#####......", "............",
                                           "............", "............"};
  // Horizontal runs from x 9 back to x 3 and must light all seven columns 3 to 9. Vertical runs
  // from y 6 up to y 1. A single point sits at (11, 7), the last pixel of the window.
  const Case cases[] = {
      {"horizontal, right to left",
       9,
       2,
       3,
       2,
       LineKind::Line,
       {"............", "............", "...#######..", "............", "............",
        "............", "............", "............"}},
      {"vertical",
       4,
       6,
       4,
       1,
       LineKind::Line,
       {"............", "....#.......", "....#.......", "....#.......", "....#.......",
        "....#.......", "....#.......", "............"}},
      {"diagonal",
       0,
       0,
       5,
       5,
       LineKind::Line,
       {"#...........", ".#..........", "..#.........", "...#........", "....#.......",
        ".....#......", "............", "............"}},
      {"outline", 1, 1, 5, 4, LineKind::Box, outline},
      {"outline, corners swapped", 5, 4, 1, 1, LineKind::Box, outline},
      {"filled", 1, 4, 5, 1, LineKind::FilledBox, filled},
      {"single point",
       11,
       7,
       11,
       7,
       LineKind::Box,
       {"............", "............", "............", "............", "............",
        "............", "............", "...........#"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh framebuffer for each case, so one case's pixels never show in another.
    pc::Framebuffer fb;
    line(fb, c.x1, c.y1, c.x2, c.y2, 3, c.kind);
    EXPECT_EQ(corner(fb), c.want);
  }
}

// A shallow line is unbroken: one pixel in every column, from end to end.
TEST(ScreenOpsTest, SlopedLineHasOnePixelPerColumn) {
  pc::Framebuffer fb;
  // 580 columns across against 30 rows down, so x is the major axis and each column should get
  // exactly one pixel.
  line(fb, 600, 100, 20, 130, 3, LineKind::Line);
  EXPECT_EQ(fb.pixel(600, 100), 3);
  EXPECT_EQ(fb.pixel(20, 130), 3);
  for (int x = 20; x <= 600; ++x) {
    int inColumn = 0;
    // The band y 95 to 135 covers the line's 100 to 130 span with margin, so a doubled or missing
    // pixel in a column is counted.
    for (int y = 95; y <= 135; ++y) inColumn += fb.pixel(x, y) == 3;
    ASSERT_EQ(inColumn, 1) << "column " << x;
  }
}

TEST(ScreenOpsTest, SavedRectangleComesBackWhereverItIsRestored) {
  pc::Framebuffer fb;
  for (int y = 0; y < 480; ++y) {
    // Neighbours differ by 7 along x and by 3 along y (mod 16), so a placement off by one pixel
    // either way changes the values read back.
    for (int x = 0; x < 640; ++x) fb.setPixel(x, y, (x * 7 + y * 3) % 16);
  }
  // Corners given bottom-right first; both are part of the rectangle.
  SavedRect saved = saveRect(fb, 14, 12, 10, 10);
  // Corners (14, 12) and (10, 10): x 10 to 14 is 5 wide and y 10 to 12 is 3 high.
  ASSERT_EQ(saved.width, 5);
  ASSERT_EQ(saved.height, 3);
  const auto original = [](int x, int y) { return (x * 7 + y * 3) % 16; };

  fb.fillRect(0, 0, 639, 479, 0);
  // Moves the rectangle in with its top-left at (200, 300); the next check expects its pixel
  // storage to have been taken.
  restoreRect(fb, 200, 300, std::move(saved));
  EXPECT_TRUE(saved.pixels.empty());
  int wrong = 0;
  for (int y = 0; y < 480; ++y) {
    for (int x = 0; x < 640; ++x) {
      const bool inside = x >= 200 && x <= 204 && y >= 300 && y <= 302;
      // Pixel (200, 300) holds what was at (10, 10), an offset of (190, 290).
      const int want = inside ? original(x - 190, y - 290) : 0;
      // Counts mismatches instead of asserting per pixel, so a failure gives one message.
      wrong += fb.pixel(x, y) != want;
    }
  }
  EXPECT_EQ(wrong, 0);
}

class FontImageTest : public ::testing::Test {
 protected:
  // Writes the bytes to a named file in the scratch folder and returns its path. The temporary
  // stream closes at the end of the statement, before the path is used.
  std::filesystem::path write(const std::string& name, const std::vector<std::uint8_t>& bytes) {
    const auto path = folder_.path() / name;
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    return path;
  }
  files::testing::ScratchFolder folder_;
};

TEST_F(FontImageTest, LoadsTheGlyphBytesAfterTheHeader) {
  const auto shipped = pc::shippedBannerFontImage();
  std::vector<std::uint8_t> bytes(shipped.begin(), shipped.end());
  bytes.push_back(0x1A);  // trailing bytes past the data are ignored
  const auto font = files::loadFontImage(write("orvlfont.ifo", bytes));
  ASSERT_TRUE(font.has_value());
  // The loaded bytes are compared with the image from its eighth byte on, past the header.
  EXPECT_TRUE(std::equal(font->begin(), font->end(), shipped.begin() + 7));
}

TEST_F(FontImageTest, RefusesAFileThatIsNoWholeFontImage) {
  const auto shipped = pc::shippedBannerFontImage();
  std::vector<std::uint8_t> shortFile(shipped.begin(), shipped.end() - 1);
  std::vector<std::uint8_t> notImage(shipped.begin(), shipped.end());
  // Only the first byte changes, so the refusal must come from the header's marker.
  notImage[0] = 0xFE;
  EXPECT_FALSE(files::loadFontImage(write("short.ifo", shortFile)).has_value());
  EXPECT_FALSE(files::loadFontImage(write("other.ifo", notImage)).has_value());
  EXPECT_FALSE(files::loadFontImage(folder_.path() / "missing.ifo").has_value());
  // Anything but a file of the image's size: a longer file, a FIFO, a folder, a device.
  std::vector<std::uint8_t> longFile(shipped.begin(), shipped.end());
  // The real image, padded with zeros to 1 MiB.
  longFile.resize(1 << 20);
  EXPECT_FALSE(files::loadFontImage(write("long.ifo", longFile)).has_value());
  ASSERT_EQ(::mkfifo((folder_.path() / "fifo.ifo").c_str(), 0600), 0);
  std::filesystem::create_directory(folder_.path() / "folder.ifo");
  for (const char* name : {"fifo.ifo", "folder.ifo"}) {
    EXPECT_FALSE(files::loadFontImage(folder_.path() / name).has_value()) << name;
  }
  // A character device that never ends.
  EXPECT_FALSE(files::loadFontImage("/dev/zero").has_value());
}

}  // namespace
}  // namespace vant
