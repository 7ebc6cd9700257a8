#pragma once
#include <optional>
#include <string_view>

#include "pc/VirtualPc.h"
#include "pc/printer/PrintJob.h"

namespace vant::shell {

// The calculator's paper on LPT1. A file port (a printer device, a log) gets each operation's
// lines as they are made; a command port (lp) gets the lines of the whole session as one job
// when the session ends, not a job a line.
class PrintedTape {
 public:
  explicit PrintedTape(pc::VirtualPc& pc) : pc_(pc) {}
  ~PrintedTape() { finish(); }
  PrintedTape(const PrintedTape&) = delete;
  PrintedTape& operator=(const PrintedTape&) = delete;

  // Prints when the port is ready; otherwise the lines are not printed.
  void print(std::string_view lines);
  // Hands the session's job over; false when the port refused it.
  bool finish();

 private:
  pc::VirtualPc& pc_;
  std::optional<pc::printer::PrintJob> job_;
};

}  // namespace vant::shell
