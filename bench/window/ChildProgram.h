#pragma once
// The program being measured, started by exec without a shell between, so that its process id
// and its /proc figures are the program's own.
#include <sys/types.h>

#include <chrono>
#include <string>
#include <vector>

namespace vant::bench {

class ChildProgram {
 public:
  // Standard input from stdinFile, standard output to /dev/null, standard error shared; a
  // process group of its own.
  ChildProgram(const std::vector<std::string>& argv, const std::string& stdinFile);
  // Ends the program: SIGTERM to its group, SIGKILL after 2 s; always reaped.
  ~ChildProgram();
  ChildProgram(const ChildProgram&) = delete;
  ChildProgram& operator=(const ChildProgram&) = delete;

  pid_t pid() const { return pid_; }
  bool running();
  // CPU time of all its threads so far (the scheduler's nanoseconds, not clock ticks).
  std::chrono::nanoseconds cpuTime() const;
  // Peak resident memory (VmHWM) in kB, or -1.
  long peakKb() const;

 private:
  pid_t pid_ = -1;
  bool reaped_ = false;
};

}  // namespace vant::bench
