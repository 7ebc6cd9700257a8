#include "common/forms/TypeAhead.h"

#include <string_view>

#include "pc/text/Ascii.h"

namespace vant {
namespace {

bool lastNameStartsWith(std::string_view entry, std::string_view prefix) {
  const auto slash = entry.rfind('\\');
  const std::string_view name = slash == std::string_view::npos ? entry : entry.substr(slash + 1);
  return name.size() >= prefix.size() &&
         ascii::equalsIgnoringCase(name.substr(0, prefix.size()), prefix);
}

}  // namespace

int TypeAhead::find(const PickEntries& entries, int current, char c, std::uint32_t now) {
  // Unsigned, so that the tick counter going back at midnight also starts afresh.
  if (typed_.empty() || now - lastTick_ > kTicksPerSecond) typed_.clear();
  lastTick_ = now;
  if (typed_.size() < kLongestPrefix) typed_.push_back(c);
  // Entries past the filled ones are empty and match nothing: a damaged tree list may count
  // millions of lines and fill none.
  const int filled = entries.filled();
  int first = typed_.size() == 1 ? current + 1 : current;
  if (first < 1 || first > filled) first = 1;
  for (int i = 0; i < filled; ++i) {
    const int n = (first - 1 + i) % filled + 1;
    if (lastNameStartsWith(entries.entry(n), typed_)) return n;
  }
  return 0;
}

}  // namespace vant
