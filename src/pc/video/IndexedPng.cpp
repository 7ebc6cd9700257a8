/*
 * Writes an image as a 4-bit palette PNG through libpng. Pixels are packed two to a byte, high
 * nibble first, and the palette comes from kDefaultPalette. The FILE is closed by its unique_ptr
 * on every return. A libpng error longjmps back to the setjmp, which frees the structs and reports
 * false.
 */
#include "pc/video/IndexedPng.h"

#include <png.h>

#include <array>
#include <cstdio>
#include <memory>
#include <vector>

#include "pc/video/Palette.h"

namespace vant::pc {
namespace {

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

}  // namespace

bool writeIndexedPng(const std::filesystem::path& file, const ScreenImage& image) {
  std::unique_ptr<std::FILE, FileCloser> out(std::fopen(file.c_str(), "wb"));
  if (!out) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (!png) return false;
  png_infop info = png_create_info_struct(png);
  // Rows packed two pixels a byte, prepared before libpng may longjmp.
  const int stride = (image.width + 1) / 2;
  std::vector<png_byte> packed(static_cast<std::size_t>(stride) * image.height, 0);
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      const png_byte p = image.pixels[static_cast<std::size_t>(y) * image.width + x] & 0x0F;
      // An even x fills the high nibble, so pixels 3 then 5 make 0x35.
      packed[static_cast<std::size_t>(y) * stride + x / 2] |=
          (x % 2 == 0) ? static_cast<png_byte>(p << 4) : p;
    }
  }
  std::vector<png_bytep> rows(static_cast<std::size_t>(image.height));
  for (int y = 0; y < image.height; ++y) rows[y] = &packed[static_cast<std::size_t>(y) * stride];
  std::array<png_color, 16> palette;
  for (std::size_t i = 0; i < palette.size(); ++i) {
    palette[i] = png_color{kDefaultPalette[i].r, kDefaultPalette[i].g, kDefaultPalette[i].b};
  }

  // A missing info struct joins the longjmp path, so both failures clean up the same way.
  if (!info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, info ? &info : nullptr);
    return false;
  }
  png_init_io(png, out.get());
  png_set_IHDR(png, info, image.width, image.height, 4, PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_set_PLTE(png, info, palette.data(), static_cast<int>(palette.size()));
  png_write_info(png, info);
  png_write_image(png, rows.data());
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  // The result is whether the buffered bytes reached the file; the FILE closes afterwards in its
  // deleter.
  return std::fflush(out.get()) == 0;
}

}  // namespace vant::pc
