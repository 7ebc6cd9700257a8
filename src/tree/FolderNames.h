#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vant::tree {

// The names of the subfolders of one folder, kept in one block of text so that reading a folder
// costs no allocation per name once the block has grown. Cleared and refilled for each folder.
class FolderNames {
 public:
  void clear() {
    text_.clear();
    starts_.clear();
  }
  void add(std::string_view name);
  // Into listing order: ASCII case ignored, then byte order.
  void sort();

  std::size_t size() const { return starts_.size(); }
  bool empty() const { return starts_.empty(); }
  // Null-terminated, for openat.
  const char* operator[](std::size_t i) const { return text_.data() + starts_[i]; }

 private:
  std::string text_;  // each name followed by a 0 byte
  std::vector<std::uint32_t> starts_;
};

}  // namespace vant::tree
