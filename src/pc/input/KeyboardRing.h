#pragma once
#include <array>
#include <string>
#include <string_view>

namespace vant::pc {

// The BIOS type-ahead buffer: a ring of at most 15 key strings (one character, or
// character 0 and a scan code for an extended key), plus the Num Lock and Ctrl flags.
class KeyboardRing {
 public:
  static constexpr int kCapacity = 15;

  // False when the ring is full (the key is lost, as the BIOS lost it).
  bool push(std::string_view key);
  // The oldest key, or "" when none is waiting.
  std::string pop();
  bool empty() const { return count_ == 0; }
  int size() const { return count_; }
  void clear() { head_ = count_ = 0; }

  // Replaces the whole contents with the keys of the string: a character 0 and the
  // character after it form one extended key. Keys past the 15th are dropped.
  void stuff(std::string_view keys);

  bool numLock() const { return numLock_; }
  void setNumLock(bool on) { numLock_ = on; }
  bool ctrlHeld() const { return ctrl_; }
  void setCtrlHeld(bool held) { ctrl_ = held; }

 private:
  std::array<std::string, kCapacity> keys_;
  int head_ = 0;
  int count_ = 0;
  bool numLock_ = false;
  bool ctrl_ = false;
};

}  // namespace vant::pc
