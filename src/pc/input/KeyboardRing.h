#pragma once
#include <array>
#include <deque>
#include <string>
#include <string_view>

namespace vant::pc {

// The BIOS type-ahead buffer: a ring of at most 15 typed key strings (one character, or
// character 0 and a scan code for an extended key), plus the Num Lock and Ctrl flags. Keys a
// program stuffs for the command interpreter wait apart from the ring and are read first.
class KeyboardRing {
 public:
  static constexpr int kCapacity = 15;
  // What may be stuffed: a whole DOS command line, 127 characters and its Enter.
  static constexpr int kStuffCapacity = 128;

  // False when the ring is full (the key is lost, as the BIOS lost it).
  bool push(std::string_view key);
  // The oldest key, stuffed ones first, or "" when none is waiting.
  std::string pop();
  bool empty() const { return count_ == 0 && stuffed_.empty(); }
  int size() const { return count_ + static_cast<int>(stuffed_.size()); }
  void clear();

  // Replaces the whole contents with the keys of the string: a character 0 and the
  // character after it form one extended key. False, and nothing changed, for more than
  // kStuffCapacity keys.
  bool stuff(std::string_view keys);

  bool numLock() const { return numLock_; }
  void setNumLock(bool on) { numLock_ = on; }
  bool ctrlHeld() const { return ctrl_; }
  void setCtrlHeld(bool held) { ctrl_ = held; }

 private:
  std::array<std::string, kCapacity> keys_;
  int head_ = 0;
  int count_ = 0;
  std::deque<std::string> stuffed_;
  bool numLock_ = false;
  bool ctrl_ = false;
};

}  // namespace vant::pc
