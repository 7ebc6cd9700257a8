#include "common/forms/PickEntries.h"

#include <limits>

namespace vant {

bool PickEntries::fill(std::string_view text) {
  if (filled() >= count_) return false;
  text = text.substr(0, kLongestEntry);
  // The offsets are 32 bits; a list that large is no list a person could pick from.
  if (text_.size() + text.size() > std::numeric_limits<std::uint32_t>::max()) return false;
  text_.append(text);
  ends_.push_back(static_cast<std::uint32_t>(text_.size()));
  return true;
}

std::string_view PickEntries::entry(int n) const {
  if (n < 1 || n > filled()) return {};
  const std::size_t i = static_cast<std::size_t>(n - 1);
  const std::uint32_t begin = i == 0 ? 0 : ends_[i - 1];
  return std::string_view(text_).substr(begin, ends_[i] - begin);
}

}  // namespace vant
