#pragma once
#include <filesystem>
#include <string>
#include <string_view>

namespace vant::pc::printer {

// What one printer port (LPT1-LPT3) leads to: nothing, a file that collects what is printed
// (a device such as /dev/usb/lp0 is a file too), or a command that gets each job on its
// standard input (lp, lpr, ...). A value: copying a port copies its setting.
class PrinterPort {
 public:
  enum class Kind { Absent, File, Command };

  PrinterPort() = default;  // absent
  static PrinterPort file(std::filesystem::path file);
  static PrinterPort command(std::string commandLine);
  // The usual LPT1: the CUPS command lp when it is on the PATH, else no printer.
  static PrinterPort systemDefault();

  Kind kind() const { return kind_; }
  // The file or the command line; empty for an absent port.
  const std::string& target() const { return target_; }

  // Whether a job can be handed over now: the file can be written (or created), or the
  // command's program exists. An absent port is never ready.
  bool ready() const;

  // Hands one whole job over: appended to the file in one write, or given to one run of the
  // command (through /bin/sh, waited for, its output sent to standard error). False when the
  // port is absent or the job could not be delivered.
  bool print(std::string_view job) const;

 private:
  PrinterPort(Kind kind, std::string target) : kind_(kind), target_(std::move(target)) {}

  Kind kind_ = Kind::Absent;
  std::string target_;
};

// Whether the first word of a command line names a program that can be run: a path to an
// executable file, or a name found on the PATH.
bool commandExists(std::string_view commandLine);

}  // namespace vant::pc::printer
