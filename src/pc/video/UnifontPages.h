#pragma once
#include <array>
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>

namespace vant::pc {

// GNU Unifont's glyphs (8 x 16, and 16 x 16 for double-width characters) for the characters
// of the Basic Multilingual Plane, read from its hex file a page of 256 characters at a time
// when a character of the page is first asked for: a screen of text costs a few pages, not
// the whole font. The file is sorted by character, so a page is found by binary search.
class UnifontPages {
 public:
  static constexpr const char* kDefaultFile = "/usr/share/unifont/unifont.hex";

  explicit UnifontPages(std::filesystem::path file = kDefaultFile) : file_(std::move(file)) {}

  struct Glyph {
    const std::uint8_t* rows = nullptr;  // 16 rows of 2 bytes, left then right half; null: none
    bool wide = false;                   // 16 pixels wide; else only each row's left byte counts
  };
  // The font's glyph for a character; none when the font lacks it or cannot be read.
  Glyph glyph(char32_t codePoint) const;
  std::size_t pagesLoaded() const;
  // The memory the loaded pages take.
  std::size_t bytesHeld() const { return pagesLoaded() * sizeof(Page); }

 private:
  static constexpr int kGlyphBytes = 32;
  struct Page {
    std::array<std::uint8_t, 256 * kGlyphBytes> rows{};
    std::bitset<256> present;
    std::bitset<256> wide;
  };
  // None for a page without glyphs (surrogates, private use): it costs nothing.
  std::unique_ptr<Page> load(int page) const;

  std::filesystem::path file_;
  // A cache: drawing a screen fills it as it goes.
  mutable std::array<std::unique_ptr<Page>, 256> pages_;
  mutable std::bitset<256> tried_;
};

}  // namespace vant::pc
