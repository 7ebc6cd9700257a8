#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "pc/VirtualPc.h"
#include "setup/SetupSession.h"

namespace vant::setup {

// The setup program: an options menu from which every setting of the system is made, each
// option on its own screen over the menu.
class Orvlsetp {
 public:
  explicit Orvlsetp(pc::VirtualPc& pc) : session_(pc) {}
  int run(std::string_view commandTail);

 private:
  void drawTitleFrame();
  void drawOptionsPanel();
  void drawOptions();
  // A letter A to M, or nullopt for Esc.
  std::optional<char> chooseOption();
  void dispatch(char letter);

  SetupSession session_;
  std::string longDate_;
};

}  // namespace vant::setup
