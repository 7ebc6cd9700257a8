#pragma once
#include <string>

#include "common/machine/MousePointer.h"
#include "common/screen/Button.h"
#include "common/screen/HeaderLine.h"
#include "pc/VirtualPc.h"
#include "shell/CalculatorKeypad.h"
#include "shell/CalculatorTape.h"
#include "shell/PrintedTape.h"

namespace vant::shell {

// VGACALC: the desk calculator in a window over the main screen. An adding machine with an
// 11-digit entry line, a tape of its last twelve lines, a memory and a printed tape, worked by
// the keyboard or by clicks on its keypad. Nothing is kept from one run to the next.
class Calculator {
 public:
  Calculator(pc::VirtualPc& pc, MousePointer& pointer, ClockRefresher& clock)
      : pc_(pc), pointer_(pointer), clock_(clock), printer_(pc) {}

  // The window, its panels, the memory box and every key.
  void draw();
  // Until Esc. The printed tape of the run goes out as it returns.
  void run();

 private:
  pc::Framebuffer& fb() { return pc_.video().framebuffer(); }
  // The key's action: the pointer hidden and the key pressed while work runs.
  template <typename Work>
  void act(const CalculatorKey& key, Work&& work);

  void digitEntry(char c);
  void backspace();
  void tapeOperation(char op, double operand);
  void memoryOperation();
  void memoryRecall();
  void printSwitch();
  // Invites one of / * - + and waits for it; the chosen key is left pressed.
  char chooseOperator();
  void raiseOperatorKeys();
  std::string clickedKey();

  void drawCursor(int colour);
  enum class Typing { No, Yes };
  void showEntry(Typing typing);
  void showTape(bool withMarks);
  void showMemory();

  pc::VirtualPc& pc_;
  MousePointer& pointer_;
  ClockRefresher& clock_;
  CalculatorTape tape_;
  PrintedTape printer_;
  bool printing_ = false;
};

}  // namespace vant::shell
