#pragma once
#include <string>
#include <string_view>

#include "pc/VirtualPc.h"

namespace vant::gate {

// The password gate: reads the stored password that the menu shell left in PASSWORD.DAT,
// gives the user three tries and answers "YES" or "NO" in the same file.
class Orvlpas {
 public:
  explicit Orvlpas(pc::VirtualPc& pc) : pc_(pc) {}
  int run(std::string_view commandTail);

 private:
  void drawPrompt();
  // One entry: keys until Enter, at most six kept. Returns the key count.
  int readEntry(std::string& typed);
  void showAccessDenied();
  // Answers in PASSWORD.DAT. When the answer cannot be written the request goes, so that the
  // shell finds no file and refuses, and the user is told why.
  int reply(bool granted);

  pc::VirtualPc& pc_;
};

}  // namespace vant::gate
