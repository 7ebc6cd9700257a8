#pragma once
#include <string>
#include <string_view>
#include <utility>

#include "pc/printer/PrinterPort.h"

namespace vant::pc::printer {

// The text a program sends to a printer port between starting a printout and finishing it.
// It is handed to the port whole, so that one page never ends up split over two jobs of a
// print queue. A job still open when it is dropped (its program ended) is finished then.
class PrintJob {
 public:
  explicit PrintJob(PrinterPort port) : port_(std::move(port)) {}
  ~PrintJob() { finish(); }
  PrintJob(PrintJob&& other) noexcept
      : port_(std::move(other.port_)), text_(std::exchange(other.text_, {})) {}
  PrintJob& operator=(PrintJob&&) = delete;
  PrintJob(const PrintJob&) = delete;
  PrintJob& operator=(const PrintJob&) = delete;

  void write(std::string_view text) { text_ += text; }
  // Hands the text over; true when there was nothing to hand over or the port took it.
  bool finish();

 private:
  PrinterPort port_;
  std::string text_;
};

}  // namespace vant::pc::printer
