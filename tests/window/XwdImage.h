/*
 * Reads an xwd dump of a window into 0xRRGGBB pixels. read loads the whole file and takes header
 * words as big-endian 32-bit values. It rejects files under 100 bytes, files not at 32 bits a
 * pixel, and files too short for their rows. It then finds the pixel data past the header and
 * colour map, combines each pixel's four bytes by the file's byte order and drops the top byte.
 */
#pragma once
#include <cstdint>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace vant::testing {

// A window's picture as X's xwd tool writes it (ZPixmap, 32 bits a pixel), as 0xRRGGBB.
struct XwdImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;

  // Rows are stored one after another, so (2,1) in an image 4 wide is index 6.
  std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

  static std::optional<XwdImage> read(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)),
                                     std::istreambuf_iterator<char>());
    if (bytes.size() < 100) return std::nullopt;
    const auto field = [&](int i) {
      const unsigned char* p = &bytes[4 * i];
      return std::uint32_t{p[0]} << 24 | std::uint32_t{p[1]} << 16 | std::uint32_t{p[2]} << 8 |
             p[3];
    };
    const std::uint32_t headerSize = field(0), width = field(4), height = field(5),
                        byteOrder = field(7), bitsPerPixel = field(11), bytesPerLine = field(12),
                        colours = field(19);
    if (bitsPerPixel != 32) return std::nullopt;
    // Each colour map entry takes 12 bytes, so a 100-byte header with 2 colours puts pixels at
    // byte 124.
    const std::size_t start = headerSize + static_cast<std::size_t>(colours) * 12;
    if (bytes.size() < start + static_cast<std::size_t>(bytesPerLine) * height) return std::nullopt;
    XwdImage image;
    image.width = static_cast<int>(width);
    image.height = static_cast<int>(height);
    image.pixels.resize(static_cast<std::size_t>(width) * height);
    for (std::uint32_t y = 0; y < height; ++y) {
      for (std::uint32_t x = 0; x < width; ++x) {
        const unsigned char* p = &bytes[start + y * bytesPerLine + x * 4];
        // With byteOrder 0 the first byte is least significant, so bytes 11 22 33 00 give
        // 0x00332211.
        const std::uint32_t v = byteOrder == 0
                                    ? (std::uint32_t{p[3]} << 24 | std::uint32_t{p[2]} << 16 |
                                       std::uint32_t{p[1]} << 8 | p[0])
                                    : (std::uint32_t{p[0]} << 24 | std::uint32_t{p[1]} << 16 |
                                       std::uint32_t{p[2]} << 8 | p[3]);
        image.pixels[y * width + x] = v & 0xFFFFFF;
      }
    }
    return image;
  }
};

}  // namespace vant::testing
