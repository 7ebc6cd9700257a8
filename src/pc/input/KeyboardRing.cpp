/*
 * Keeps typed keys in a fixed ring described by head_ and count_, and stuffed keys in a separate
 * deque that pop drains first; stuff empties both before taking its keys.
 */
#include "pc/input/KeyboardRing.h"

namespace vant::pc {

bool KeyboardRing::push(std::string_view key) {
  if (count_ == kCapacity || key.empty()) return false;
  // The new key goes count_ slots after the head, wrapping: head 14 with count 3 writes slot 2.
  keys_[(head_ + count_) % kCapacity].assign(key);
  ++count_;
  return true;
}

std::string KeyboardRing::pop() {
  if (!stuffed_.empty()) {
    std::string key = std::move(stuffed_.front());
    stuffed_.pop_front();
    return key;
  }
  if (count_ == 0) return {};
  std::string key = std::move(keys_[head_]);
  head_ = (head_ + 1) % kCapacity;
  --count_;
  return key;
}

void KeyboardRing::clear() {
  head_ = count_ = 0;
  stuffed_.clear();
}

bool KeyboardRing::stuff(std::string_view keys) {
  std::deque<std::string> stuffed;
  for (std::size_t i = 0; i < keys.size(); ++i) {
    // A 0 in the last position has no scan code after it, so it becomes a one-character key.
    const std::size_t length = keys[i] == '\0' && i + 1 < keys.size() ? 2 : 1;
    stuffed.emplace_back(keys.substr(i, length));
    i += length - 1;
  }
  if (stuffed.size() > kStuffCapacity) return false;
  clear();
  stuffed_ = std::move(stuffed);
  return true;
}

}  // namespace vant::pc
