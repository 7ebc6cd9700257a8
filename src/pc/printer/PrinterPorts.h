#pragma once
#include <array>

#include "pc/printer/PrinterPort.h"

namespace vant::pc::printer {

// LPT1, LPT2 and LPT3.
class PrinterPorts {
 public:
  // Port number n, 1 for LPT1; nullptr outside 1-3.
  PrinterPort* port(int n) { return n >= 1 && n <= 3 ? &ports_[n - 1] : nullptr; }
  const PrinterPort* port(int n) const { return n >= 1 && n <= 3 ? &ports_[n - 1] : nullptr; }
  // How many ports lead somewhere, as the BIOS counted installed printers.
  int attached() const {
    int n = 0;
    for (const PrinterPort& p : ports_) n += p.kind() != PrinterPort::Kind::Absent;
    return n;
  }

 private:
  std::array<PrinterPort, 3> ports_;
};

}  // namespace vant::pc::printer
