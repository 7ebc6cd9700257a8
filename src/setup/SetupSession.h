#pragma once
#include <filesystem>
#include <string>

#include "common/machine/MousePointer.h"
#include "common/screen/HeaderLine.h"
#include "pc/VirtualPc.h"

namespace vant::setup {

// What every screen of the setup program works on: the machine, the pointer and the header
// clock, for the whole run.
struct SetupSession {
  explicit SetupSession(pc::VirtualPc& machine) : pc(machine) {}

  pc::VirtualPc& pc;
  MousePointer pointer;
  ClockRefresher clock;

  pc::Framebuffer& fb() { return pc.video().framebuffer(); }
  std::filesystem::path dir() const { return pc.currentDir(); }
  // The option's bar drawn sunken with its letter and text in white, as each option starts.
  void showSelected(char letter);
  // Paints the rectangle light blue, taking a screen's window away.
  void paintOver(int x1, int y1, int x2, int y2);
};

// The options A to M: their 44-character texts and their bars (A on bar 11).
inline constexpr int kOptionCount = 13;
std::string optionText(char letter);
int optionBar(char letter);
// The y of the option's letter and text.
int optionTextY(char letter);

}  // namespace vant::setup
