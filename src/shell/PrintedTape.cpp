/*
 * Sends calculator lines to LPT1 when it is ready: a file port prints them at once, while any
 * other port collects them into one job that finish hands over and clears.
 */
#include "shell/PrintedTape.h"

#include "common/machine/Probes.h"

namespace vant::shell {

void PrintedTape::print(std::string_view lines) {
  if (!PRINTERREADY(pc_, 1)) return;
  const pc::printer::PrinterPort& port = *pc_.dos().printers().port(1);
  if (port.kind() == pc::printer::PrinterPort::Kind::File) {
    port.print(lines);
    return;
  }
  if (!job_) job_.emplace(port);
  job_->write(lines);
}

bool PrintedTape::finish() {
  if (!job_) return true;
  const bool delivered = job_->finish();
  job_.reset();
  return delivered;
}

}  // namespace vant::shell
