/*
 * Blocks SIGTERM, SIGINT and SIGHUP while the object lives and reads them from a nonblocking
 * signalfd, so a stop request waits as data until the next poll.
 */
#include "pc/StopSignals.h"

#include <signal.h>
#include <sys/signalfd.h>
#include <unistd.h>

namespace vant::pc {
namespace {

sigset_t stopSet() {
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, SIGTERM);
  sigaddset(&set, SIGINT);
  sigaddset(&set, SIGHUP);
  return set;
}

}  // namespace

StopSignals::StopSignals() {
  const sigset_t set = stopSet();
  // Blocked first, or the signals would still take their default action instead of queuing for the
  // descriptor.
  sigprocmask(SIG_BLOCK, &set, nullptr);
  fd_ = signalfd(-1, &set, SFD_NONBLOCK | SFD_CLOEXEC);
}

StopSignals::~StopSignals() {
  if (fd_ >= 0) close(fd_);
  const sigset_t set = stopSet();
  sigprocmask(SIG_UNBLOCK, &set, nullptr);
}

std::optional<int> StopSignals::pending() {
  signalfd_siginfo info{};
  if (fd_ >= 0 && read(fd_, &info, sizeof info) == sizeof info)
    return static_cast<int>(info.ssi_signo);
  return std::nullopt;
}

}  // namespace vant::pc
