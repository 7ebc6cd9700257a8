#pragma once
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "pc/VirtualPc.h"

namespace vant::pc {

// A program of the virtual PC: gets the machine and its command tail as typed.
using Program = std::function<int(VirtualPc& pc, std::string_view commandTail)>;

// Runs command lines: a command word names a program of the PC, matched without regard
// to case. The PC knows no program by itself; they are registered by name.
class CommandInterpreter {
 public:
  explicit CommandInterpreter(VirtualPc& pc) : pc_(pc) {}

  void registerProgram(std::string_view name, Program program);
  // Runs one line; an unknown command prints "Bad command or file name" on the text screen.
  void runLine(std::string_view line);

 private:
  VirtualPc& pc_;
  std::map<std::string, Program> programs_;  // keys upper case
};

}  // namespace vant::pc
