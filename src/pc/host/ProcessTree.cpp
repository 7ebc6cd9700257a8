/*
 * Walks a program's process tree through /proc to tell whether any process in it can run and
 * whether one is blocked waiting for input from the given terminal. probeProcessTree pops pids
 * from a stack and reads each one's state letter. For a sleeping process it asks
 * blockedReadingTerminal, which decodes the blocked system call from /proc/PID/syscall and passes
 * its arguments to a poll, select or epoll inspector. Those inspectors read the process's memory
 * or its fdinfo. Each descriptor found is matched against the terminal's device number.
 */
#include "pc/host/ProcessTree.h"

#include <poll.h>
#include <sys/epoll.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/uio.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace vant::pc {
namespace {

// At most this many processes and watched descriptors are looked at.
constexpr std::size_t kMaxProcesses = 256;
// Caps the poll array length and select bit count taken from another process; it also sizes the
// fixed word array in selectWatchesTerminal.
constexpr std::uint64_t kMaxDescriptors = 1024;

std::string procPath(pid_t pid, const char* leaf) {
  return "/proc/" + std::to_string(pid) + "/" + leaf;
}

// stat on the /proc fd link reaches the open file itself, so a character device with the
// terminal's rdev is that terminal; any failure counts as not.
bool isTerminal(pid_t pid, std::uint64_t fd, dev_t terminal) {
  struct stat st {};
  const std::string path = procPath(pid, "fd/") + std::to_string(fd);
  return stat(path.c_str(), &st) == 0 && S_ISCHR(st.st_mode) && st.st_rdev == terminal;
}

// Copies bytes out of the process's memory: the descriptor sets it waits on.
bool readMemory(pid_t pid, std::uint64_t address, void* into, std::size_t size) {
  iovec local{into, size};
  iovec remote{reinterpret_cast<void*>(address), size};
  // A short copy counts as failure, so a set that is only partly readable never matches.
  return process_vm_readv(pid, &local, 1, &remote, 1, 0) == static_cast<ssize_t>(size);
}

bool pollWatchesTerminal(pid_t pid, std::uint64_t fds, std::uint64_t count, dev_t terminal) {
  // count is poll's nfds, the number of pollfd entries at address fds.
  if (count == 0 || count > kMaxDescriptors) return false;
  std::vector<pollfd> watched(count);
  if (!readMemory(pid, fds, watched.data(), count * sizeof(pollfd))) return false;
  for (const pollfd& w : watched) {
    // poll ignores negative descriptors, so they are skipped here too.
    if (w.fd >= 0 && (w.events & POLLIN) &&
        isTerminal(pid, static_cast<std::uint64_t>(w.fd), terminal))
      return true;
  }
  return false;
}

bool selectWatchesTerminal(pid_t pid, std::uint64_t count, std::uint64_t readSet, dev_t terminal) {
  if (count == 0 || readSet == 0) return false;
  // For select, count is nfds, the highest descriptor plus one; the read set is copied in whole
  // 64-bit words, so nfds 70 copies (70+63)/64*8 = 16 bytes.
  count = std::min(count, kMaxDescriptors);
  std::array<std::uint64_t, kMaxDescriptors / 64> bits{};
  if (!readMemory(pid, readSet, bits.data(), (count + 63) / 64 * 8)) return false;
  for (std::uint64_t fd = 0; fd < count; ++fd) {
    if ((bits[fd / 64] >> (fd % 64) & 1) && isTerminal(pid, fd, terminal)) return true;
  }
  return false;
}

// The kernel lists an epoll set's descriptors in its fdinfo: "tfd: N events: HEX ...".
bool epollWatchesTerminal(pid_t pid, std::uint64_t epoll, dev_t terminal) {
  std::ifstream info(procPath(pid, "fdinfo/") + std::to_string(epoll));
  for (std::string line; std::getline(info, line);) {
    unsigned long long fd = 0;
    unsigned events = 0;
    if (std::sscanf(line.c_str(), "tfd: %llu events: %x", &fd, &events) == 2 &&
        (events & EPOLLIN) && isTerminal(pid, fd, terminal))
      return true;
  }
  return false;
}

// /proc/PID/syscall holds the number and arguments of the call a process is blocked in.
bool blockedReadingTerminal(pid_t pid, dev_t terminal) {
  std::ifstream file(procPath(pid, "syscall"));
  long number = -1;
  std::array<std::uint64_t, 3> arg{};
  // The file gives a decimal call number followed by hex arguments; if the number and three
  // arguments cannot all be parsed, wchan is used instead.
  if (!(file >> number >> std::hex >> arg[0] >> arg[1] >> arg[2])) {
    // No access to it: the kernel's name for the wait is the next best witness.
    std::ifstream wchan(procPath(pid, "wchan"));
    std::string where;
    wchan >> where;
    // n_tty_read is the kernel function where a read on a terminal waits; this fallback cannot
    // tell which terminal it is.
    return where == "n_tty_read";
  }
  // arg[0] is the descriptor for the read calls, the pollfd array for poll and ppoll, nfds for
  // select and pselect6 (with arg[1] the read set), and the epoll descriptor for the epoll waits.
  switch (number) {
    case SYS_read:
    case SYS_readv:
    case SYS_pread64:
    case SYS_preadv:
      return isTerminal(pid, arg[0], terminal);
#ifdef SYS_poll
    case SYS_poll:
#endif
    case SYS_ppoll:
      return pollWatchesTerminal(pid, arg[0], arg[1], terminal);
#ifdef SYS_select
    case SYS_select:
#endif
    case SYS_pselect6:
      return selectWatchesTerminal(pid, arg[0], arg[1], terminal);
#ifdef SYS_epoll_wait
    case SYS_epoll_wait:
#endif
    case SYS_epoll_pwait:
#ifdef SYS_epoll_pwait2
    case SYS_epoll_pwait2:
#endif
      return epollWatchesTerminal(pid, arg[0], terminal);
    default:
      return false;
  }
}

}  // namespace

ProcessActivity probeProcessTree(pid_t root, dev_t terminal) {
  ProcessActivity activity;
  std::vector<pid_t> pending{root};
  // The stack makes the walk depth-first; visited counts each pid popped, including skipped ones,
  // so at most 256 are examined.
  for (std::size_t visited = 0; !pending.empty() && visited < kMaxProcesses; ++visited) {
    const pid_t pid = pending.back();
    pending.pop_back();
    std::ifstream statFile(procPath(pid, "stat"));
    std::string stat;
    std::getline(statFile, stat);
    // The command name in parentheses may itself contain ')' or spaces, so the state letter is
    // taken after the last ')': in "42 (a) b) S 1" it is 'S'.
    const auto close = stat.rfind(')');
    if (close == std::string::npos || close + 2 >= stat.size()) continue;
    const char state = stat[close + 2];
    if (state == 'R' || state == 'D') activity.running = true;
    // Only interruptible sleepers are probed, and only until one reader has been found.
    if (state == 'S' && !activity.readingTerminal)
      activity.readingTerminal = blockedReadingTerminal(pid, terminal);
    // Only the main thread's children file is read, so children of the process's other threads are
    // not listed.
    std::ifstream children(procPath(pid, "task/") + std::to_string(pid) + "/children");
    for (pid_t child; children >> child;) pending.push_back(child);
  }
  return activity;
}

}  // namespace vant::pc
