#pragma once
#include <chrono>
#include <string>
#include <string_view>

namespace vant::pc {

class VirtualPc;

// What the program was doing when it asked the machine for input.
enum class PollKind {
  Key,    // a program of the PC polls the keyboard
  Mouse,  // a program of the PC reads the mouse
  Tick,   // the time is wanted, not input
  // A Linux program is blocked reading its terminal: it wants a key.
  TerminalRead,
  // A Linux program has been quiet a while: keys may go to it as typed ahead, but it may
  // just be sleeping or busy elsewhere.
  TerminalQuiet,
};

// Where the virtual PC meets the user: a window, or a script in headless mode.
// The PC calls it from every input poll; it never calls the programs.
class Backend {
 public:
  virtual ~Backend() = default;

  // Whether the machine has a mouse driver to find.
  virtual bool hasMouse() const = 0;
  // Hands pending input (window events, script lines) to the PC. May throw RunStopped.
  virtual void pump(VirtualPc& pc, PollKind kind) = 0;
  // Nothing to do: sleep until input may have come, at most maxWait.
  virtual void idle(VirtualPc& pc, std::chrono::nanoseconds maxWait) = 0;
  // The same while a host program runs: also ends when fd (its terminal) is readable.
  virtual void idleUntilReadable(VirtualPc& pc, int fd, std::chrono::nanoseconds maxWait);
  // Shows the current picture; called only after it changed.
  virtual void present(const VirtualPc& pc) = 0;
  virtual void beep() = 0;
  // A program of the PC (or a host program) is now in front: it starts, or the program it ran
  // has ended; "" when the interpreter's prompt is. A window names it in its title.
  virtual void programStarted(std::string_view /*name*/) {}
  // The same for a Linux program on the text screen: closing a window then asks first.
  virtual void linuxProgramStarted(std::string_view name) { programStarted(name); }
  // The desktop's clipboard, UTF-8: pasted from, and copied to from the text screen.
  virtual std::string clipboardText() { return {}; }
  virtual void setClipboardText(std::string_view /*utf8*/) {}
};

}  // namespace vant::pc
