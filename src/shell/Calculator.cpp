/*
 * Runs the desk calculator window: draw paints the frame and keys, and run only repaints numbers
 * and key states. Each pass of run takes a key, or a keypad click in its place, and routes it to
 * an action. Most actions go through act, which holds the key pressed on screen while the
 * CalculatorTape does the arithmetic. The show methods then repaint the tape, entry and memory
 * from the tape's state. While printing is on, each tape operation also sends its operand and
 * total lines to PrintedTape, which is finished at Esc.
 */
#include "shell/Calculator.h"

#include <array>
#include <string_view>

#include "common/forms/ChoiceWait.h"
#include "common/machine/Keys.h"
#include "common/machine/MouseOps.h"
#include "common/screen/DRAWVGA.h"
#include "common/screen/ScreenOps.h"
#include "common/screen/TextDraw.h"
#include "shell/CalculatorKeypad.h"

namespace vant::shell {
namespace {

// chooseOperator builds its click list in this order, so it has to match the "/", "*", "-", "+"
// choices passed with it.
constexpr std::string_view kOperators = "/*-+";
constexpr std::string_view kCursor = "\xDB";
// The tape covers text rows 10 to 21 (twelve lines), and the entry sits below them on row 23.
constexpr int kFirstTapeRow = 10;
constexpr int kEntryRow = 23;
// A 14-character number from column 53 ends at column 66, so the mark goes just to its right at
// column 67.
constexpr int kNumberColumn = 53;
constexpr int kMarkColumn = 67;

}  // namespace

// The pointer is hidden while the key is redrawn. The pressed key is presented before work runs,
// so it shows as down during the work.
template <typename Work>
void Calculator::act(const CalculatorKey& key, Work&& work) {
  pointer_.hide(pc_);
  key.button.drawPressed(fb());
  pc_.presentIfChanged();
  work();
  key.button.drawRaised(fb());
  pointer_.show(pc_);
}

void Calculator::draw() {
  pc::Framebuffer& f = fb();
  DRAWVGA(f, 152, 105, 580, 411, 12, 8, 6, 14, 0);
  DRAWVGA(f, 168, 124, 392, 386, 15, 8, 0, 9, 0);
  DRAWVGA(f, 393, 124, 558, 386, 15, 8, 7, 0, 0);
  DRAWVGA(f, 410, 139, 542, 372, 7, 7, 0, 0, -1);
  DRAWVGA(f, 176, 134, 381, 179, 0, 0, 3, 1, -1);
  PRINTXY(f, "Memory =", 190, 144, 0, 3);
  line(f, 190, 163, 366, 166, 11, LineKind::FilledBox);
  for (const CalculatorKey& k : kCalculatorKeys) k.button.drawRaised(f);
}

// The cursor blinks by drawing it in colour 15, waiting one tick, and drawing it again in colour 8
// around each key read.
void Calculator::run() {
  showMemory();
  showTape(false);
  showEntry(Typing::No);
  for (;;) {
    drawCursor(15);
    WAITTICKS(pc_, 1);
    std::string key = readKey(pc_);
    drawCursor(8);
    WAITTICKS(pc_, 1);
    // A click on a keypad key replaces whatever key was read.
    if (std::string clicked = clickedKey(); !clicked.empty()) key = std::move(clicked);

    // Upper-casing lets c, m and p work as well as C, M and P.
    const std::string up = upperKey(key);
    if (up == "C") {
      act(keyOf("C"), [&] {
        tape_.clearTape();
        // Blanks 15 cells from column 53, which covers both the number (columns 53 to 66) and its
        // mark at 67.
        for (int row = kFirstTapeRow; row < kFirstTapeRow + CalculatorTape::kLines; ++row)
          PRINTRC(fb(), std::string(15, ' '), row, kNumberColumn, 15, 0);
      });
    } else if (up == "M") {
      act(keyOf("M"), [&] {
        tape_.clearMemory();
        showMemory();
      });
    } else if (up == "P") {
      printSwitch();
    } else if (key == key::extended(key::kUp)) {
      memoryOperation();
    } else if (key == key::extended(key::kDown)) {
      memoryRecall();
    } else if (key == ".") {
      digitEntry('.');
    } else if (key == key::kEscKey) {
      // Esc is left drawn pressed and skips act, since the window closes right after.
      keyOf(key::kEscKey).button.drawPressed(fb());
      pc_.presentIfChanged();
      break;
    } else if (key == key::kBackspaceKey) {
      act(keyOf(key), [&] { backspace(); });
    } else if (key == key::kEnterKey) {
      act(keyOf(key), [&] { tapeOperation(' ', tape_.entryValue()); });
    } else if (key.size() == 1 && kOperators.find(key[0]) != std::string_view::npos) {
      act(keyOf(key), [&] { tapeOperation(key[0], tape_.entryValue()); });
    } else {
      // The clock is polled only for keys that match no action.
      clock_.poll(pc_);
      if (key.size() == 1 && key[0] >= '0' && key[0] <= '9') digitEntry(key[0]);
    }
  }
  if (!printer_.finish()) beep(pc_);
}

// Only a press of button 1 alone selects a key. Where two click areas share an edge, the later key
// in the table wins: x = 228 falls in both Esc and Bk Space and gives Bk Space.
std::string Calculator::clickedKey() {
  if (!pointer_.present()) return {};
  int x = 0, y = 0, buttons = 0;
  MOUSESTATE(pc_, x, y, buttons);
  std::string key;
  if (buttons == 1) {
    for (const CalculatorKey& k : kCalculatorKeys) {
      if (k.hit.contains(x, y)) key = k.key;
    }
  }
  // Any press that includes button 1 waits for release, so one click isn't read twice.
  if (buttons & 1) pointer_.waitForRelease(pc_);
  return key;
}

void Calculator::drawCursor(int colour) {
  PRINTXY(fb(), kCursor, 530, 350, colour, 0);
}

void Calculator::digitEntry(char c) {
  act(keyOf(std::string_view(&c, 1)), [&] {
    drawCursor(12);
    if (!tape_.type(c)) beep(pc_);
    showEntry(Typing::Yes);
  });
}

void Calculator::backspace() {
  tape_.backspace();
  showEntry(Typing::Yes);
}

// After operate, the last two tape lines are the operand with its operator and the new total with
// "=". Those two lines are what gets printed, each ending in CR LF.
void Calculator::tapeOperation(char op, double operand) {
  if (!tape_.operate(op, operand)) beep(pc_);
  showTape(true);
  showEntry(Typing::No);
  if (printing_) {
    const auto& lines = tape_.lines();
    const CalculatorTape::Line& operandLine = lines[CalculatorTape::kLines - 2];
    const CalculatorTape::Line& totalLine = lines[CalculatorTape::kLines - 1];
    printer_.print(tapeNumber(operandLine.number) + " " + operandLine.mark + "\r\n" +
                   tapeNumber(totalLine.number) + " " + totalLine.mark + "\r\n");
  }
}

// Drawing the four operator captions in colour 15 invites a choice. The chosen key is left pressed
// for the caller to raise.
char Calculator::chooseOperator() {
  for (char op : kOperators) keyOf(std::string_view(&op, 1)).button.drawCaption(fb(), 15);
  pointer_.show(pc_);
  std::array<ClickKey, 4> clicks;
  for (std::size_t i = 0; i < kOperators.size(); ++i) {
    const CalculatorKey& k = keyOf(kOperators.substr(i, 1));
    clicks[i] = {k.hit, k.key};
  }
  const std::string chosen = waitForChoice(pc_, pointer_, clicks, {"/", "*", "-", "+"}, &clock_);
  pointer_.hide(pc_);
  keyOf(chosen).button.drawPressed(fb());
  pc_.presentIfChanged();
  return chosen[0];
}

void Calculator::raiseOperatorKeys() {
  for (char op : kOperators) keyOf(std::string_view(&op, 1)).button.drawRaised(fb());
}

// Combines memory with the current total through the chosen operator. A refused result beeps and
// leaves memory as it was.
void Calculator::memoryOperation() {
  const CalculatorKey& up = keyOf(key::extended(key::kUp));
  pointer_.hide(pc_);
  up.button.drawPressed(fb());
  const char op = chooseOperator();
  if (!tape_.applyToMemory(op)) beep(pc_);
  showMemory();
  up.button.drawRaised(fb());
  raiseOperatorKeys();
  pointer_.waitForRelease(pc_);
  pointer_.show(pc_);
}

void Calculator::memoryRecall() {
  const CalculatorKey& down = keyOf(key::extended(key::kDown));
  pointer_.hide(pc_);
  down.button.drawPressed(fb());
  // Memory is read before the operator is chosen and then used as the operand of an ordinary tape
  // operation.
  const double operand = tape_.memory();
  const char op = chooseOperator();
  tapeOperation(op, operand);
  down.button.drawRaised(fb());
  raiseOperatorKeys();
  pointer_.waitForRelease(pc_);
  pointer_.show(pc_);
}

void Calculator::printSwitch() {
  const CalculatorKey& print = keyOf("P");
  pointer_.hide(pc_);
  // The P key stays pressed for as long as printing is on, so it shows the printer's state.
  printing_ = !printing_;
  if (printing_)
    print.button.drawPressed(fb());
  else
    print.button.drawRaised(fb());
  pointer_.show(pc_);
}

// tapeNumber puts ".00" in the last three of its 14 cells, columns 64 to 66. Blanking those cells
// makes a typed "12" show without ".00" until a point is typed.
void Calculator::showEntry(Typing typing) {
  PRINTRC(fb(), tapeNumber(tape_.entryValue()), kEntryRow, kNumberColumn, 15, 0);
  // While a number is typed only its integer part shows until it has a point.
  if (typing == Typing::Yes && !tape_.entryHasPoint())
    PRINTRC(fb(), "   ", kEntryRow, kNumberColumn + 11, 15, 0);
}

void Calculator::showTape(bool withMarks) {
  const auto& lines = tape_.lines();
  for (int k = 0; k < CalculatorTape::kLines; ++k) {
    const int row = kFirstTapeRow + k;
    const CalculatorTape::Line& l = lines[static_cast<std::size_t>(k)];
    if (withMarks) PRINTRC(fb(), std::string(1, l.mark), row, kMarkColumn, 12, 0);
    // A line whose number is 0 is drawn blank, so a total of exactly 0 shows as an empty row.
    PRINTRC(fb(), l.number == 0 ? std::string(14, ' ') : tapeNumber(l.number), row, kNumberColumn,
            15, 0);
  }
}

void Calculator::showMemory() {
  // Row 10, column 33 lies inside the memory box that draw fills.
  PRINTRC(fb(), tapeNumber(tape_.memory()), 10, 33, 15, 0);
}

}  // namespace vant::shell
