#pragma once
#include <sys/types.h>

namespace vant::pc {

// What a program and the processes it started are doing, read from /proc.
struct ProcessActivity {
  // One of them can run, or sits in an uninterruptible wait (the disk).
  bool running = false;
  // One of them is blocked in a read, poll, select or epoll wait on the terminal `terminal`
  // (its device number). Writing into a full terminal, sleeping or waiting for a child is
  // not reading it.
  bool readingTerminal = false;
};

ProcessActivity probeProcessTree(pid_t root, dev_t terminal);

}  // namespace vant::pc
