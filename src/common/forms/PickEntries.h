#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vant {

// The entries of a pick list, numbered from 1. Their texts are kept end to end in one string
// with one offset each, so that a list of a hundred thousand folders costs little more than
// the file it came from. A list may hold more entries than were filled: the rest are empty.
class PickEntries {
 public:
  // Longer texts are cut: no path or file name comes near it, and a damaged file's
  // megabyte-long line must not make every redraw and search crawl.
  static constexpr std::size_t kLongestEntry = 4096;

  PickEntries() = default;
  // count entries, all empty until filled.
  explicit PickEntries(int count) : count_(count < 0 ? 0 : count) {}

  int count() const { return count_; }
  int filled() const { return static_cast<int>(ends_.size()); }
  // Fills the next entry; false (and nothing kept) once every entry is filled.
  bool fill(std::string_view text);
  // Entry n (1 to count); "" for one not filled or out of range.
  std::string_view entry(int n) const;
  // Bytes the list keeps in memory for its texts and offsets.
  std::size_t bytesHeld() const {
    return text_.capacity() + ends_.capacity() * sizeof(std::uint32_t);
  }
  void reserveText(std::size_t bytes) { text_.reserve(bytes); }

 private:
  std::string text_;
  std::vector<std::uint32_t> ends_;  // where entry i + 1 ends in text_
  int count_ = 0;
};

}  // namespace vant
