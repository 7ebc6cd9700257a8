#include "pc/video/UnifontPages.h"

#include <cstdio>
#include <cstring>
#include <string_view>

namespace vant::pc {
namespace {

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// One line of the file: "XXXX:" and 32 or 64 hex digits. Longer lines are read in pieces;
// the pieces after the first parse as nothing.
struct HexLine {
  long codePoint = -1;  // -1: no glyph line; beyond the plane at the end of the file
  std::string_view bits;
};

HexLine parse(std::string_view line) {
  HexLine out;
  while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.remove_suffix(1);
  const std::size_t colon = line.find(':');
  if (colon == std::string_view::npos || colon == 0 || colon > 6) return out;
  long cp = 0;
  for (std::size_t i = 0; i < colon; ++i) {
    const int d = hexDigit(line[i]);
    if (d < 0) return out;
    cp = cp * 16 + d;
  }
  out.codePoint = cp;
  out.bits = line.substr(colon + 1);
  return out;
}

// Reads the first glyph line that starts at or after offset; false at the end of the file.
bool lineFrom(std::FILE* f, long offset, std::array<char, 160>& buffer) {
  if (offset > 0) {
    if (std::fseek(f, offset - 1, SEEK_SET) != 0) return false;
    int c;
    while ((c = std::fgetc(f)) != EOF && c != '\n') {
    }
    if (c == EOF) return false;
  } else if (std::fseek(f, 0, SEEK_SET) != 0) {
    return false;
  }
  while (std::fgets(buffer.data(), static_cast<int>(buffer.size()), f)) {
    if (parse(buffer.data()).codePoint >= 0) return true;
  }
  return false;
}

}  // namespace

UnifontPages::Glyph UnifontPages::glyph(char32_t codePoint) const {
  if (codePoint > 0xFFFF) return {};
  const std::size_t page = codePoint >> 8;
  if (!tried_[page]) {
    tried_[page] = true;
    pages_[page] = load(static_cast<int>(page));
  }
  const Page* p = pages_[page].get();
  const std::size_t index = codePoint & 0xFF;
  if (!p || !p->present[index]) return {};
  return {&p->rows[index * kGlyphBytes], p->wide[index]};
}

std::size_t UnifontPages::pagesLoaded() const {
  std::size_t n = 0;
  for (const auto& p : pages_) n += p != nullptr;
  return n;
}

std::unique_ptr<UnifontPages::Page> UnifontPages::load(int page) const {
  const File f(std::fopen(file_.c_str(), "rb"));
  if (!f) return nullptr;
  if (std::fseek(f.get(), 0, SEEK_END) != 0) return nullptr;
  const long size = std::ftell(f.get());
  if (size <= 0) return nullptr;
  const long first = static_cast<long>(page) << 8;
  std::array<char, 160> buffer{};
  // The first offset whose next glyph line holds the page's first character or a later one.
  long lo = 0, hi = size;
  while (lo < hi) {
    const long mid = lo + (hi - lo) / 2;
    if (!lineFrom(f.get(), mid, buffer) || parse(buffer.data()).codePoint >= first)
      hi = mid;
    else
      lo = mid + 1;
  }
  if (!lineFrom(f.get(), lo, buffer) || parse(buffer.data()).codePoint >= first + 256)
    return nullptr;
  auto out = std::make_unique<Page>();
  do {
    const HexLine line = parse(buffer.data());
    if (line.codePoint < 0) continue;
    if (line.codePoint < first) continue;
    if (line.codePoint >= first + 256) break;
    const std::size_t index = static_cast<std::size_t>(line.codePoint - first);
    const std::size_t digits = line.bits.size();
    if (digits != 32 && digits != 64) continue;
    const bool wide = digits == 64;
    std::uint8_t* rows = &out->rows[index * kGlyphBytes];
    bool good = true;
    for (std::size_t b = 0; b < digits / 2 && good; ++b) {
      const int hiNib = hexDigit(line.bits[2 * b]), loNib = hexDigit(line.bits[2 * b + 1]);
      good = hiNib >= 0 && loNib >= 0;
      const auto byte = static_cast<std::uint8_t>(hiNib * 16 + loNib);
      // Narrow glyphs: a byte a row, kept in the left half.
      rows[wide ? b : 2 * b] = byte;
    }
    if (!good) {
      std::memset(rows, 0, kGlyphBytes);
      continue;
    }
    out->present[index] = true;
    out->wide[index] = wide;
  } while (std::fgets(buffer.data(), static_cast<int>(buffer.size()), f.get()));
  return out->present.any() ? std::move(out) : nullptr;
}

}  // namespace vant::pc
