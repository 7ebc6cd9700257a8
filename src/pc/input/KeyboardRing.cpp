#include "pc/input/KeyboardRing.h"

namespace vant::pc {

bool KeyboardRing::push(std::string_view key) {
  if (count_ == kCapacity || key.empty()) return false;
  keys_[(head_ + count_) % kCapacity].assign(key);
  ++count_;
  return true;
}

std::string KeyboardRing::pop() {
  if (count_ == 0) return {};
  std::string key = std::move(keys_[head_]);
  head_ = (head_ + 1) % kCapacity;
  --count_;
  return key;
}

void KeyboardRing::stuff(std::string_view keys) {
  clear();
  for (std::size_t i = 0; i < keys.size(); ++i) {
    if (keys[i] == '\0' && i + 1 < keys.size()) {
      push(keys.substr(i, 2));
      ++i;
    } else {
      push(keys.substr(i, 1));
    }
  }
}

}  // namespace vant::pc
