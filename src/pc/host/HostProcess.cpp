#include "pc/host/HostProcess.h"

#include <fcntl.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <thread>

namespace vant::pc {

std::unique_ptr<HostProcess> HostProcess::start(const std::vector<std::string>& argv,
                                                const std::filesystem::path& dir,
                                                std::string& error, const Redirect& redirect,
                                                const std::vector<std::string>& env) {
  if (argv.empty()) {
    error = "nothing to run";
    return nullptr;
  }
  // A pipe that closes on exec tells the parent whether exec worked.
  int report[2];
  if (pipe2(report, O_CLOEXEC) != 0) {
    error = std::strerror(errno);
    return nullptr;
  }
  winsize size{};
  size.ws_row = 25;
  size.ws_col = 80;
  int master = -1;
  const pid_t parent = getpid();
  const pid_t pid = forkpty(&master, nullptr, nullptr, &size);
  if (pid < 0) {
    error = std::strerror(errno);
    close(report[0]);
    close(report[1]);
    return nullptr;
  }
  if (pid == 0) {
    close(report[0]);
    // Should vant be killed outright, its hang-up never comes, and a program that ignores SIGHUP
    // would live on without a terminal user: SIGKILL it with vant. The signal follows the thread
    // that forked, vant's main thread, which lives as long as vant. Checked after setting, as vant
    // may already be gone.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != parent) _exit(127);
    int failure = 0;
    if (chdir(dir.c_str()) != 0) failure = errno;
    if (failure == 0 && !redirect.input.empty()) {
      const int fd = open(redirect.input.c_str(), O_RDONLY);
      if (fd < 0 || dup2(fd, 0) < 0) failure = errno;
    }
    if (failure == 0 && !redirect.output.empty()) {
      const int fd = open(redirect.output.c_str(),
                          O_WRONLY | O_CREAT | (redirect.append ? O_APPEND : O_TRUNC), 0644);
      if (fd < 0 || dup2(fd, 1) < 0) failure = errno;
    }
    if (failure == 0) {
      for (const std::string& entry : env) putenv(const_cast<char*>(entry.c_str()));
      setenv("TERM", "xterm-256color", 1);
      setenv("COLUMNS", "80", 1);
      setenv("LINES", "25", 1);
      // A program on a terminal starts with the default signal actions whatever vant was
      // given: started in the background, vant ignores Ctrl+C's signal, and so would it.
      for (const int sig : {SIGPIPE, SIGINT, SIGQUIT, SIGTSTP, SIGTTIN, SIGTTOU, SIGHUP, SIGTERM})
        signal(sig, SIG_DFL);
      // vant reads its stop signals from a descriptor; the program gets them as usual.
      sigset_t none;
      sigemptyset(&none);
      sigprocmask(SIG_SETMASK, &none, nullptr);
      std::vector<char*> args;
      for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
      args.push_back(nullptr);
      execvp(args[0], args.data());
      failure = errno;
    }
    (void)!write(report[1], &failure, sizeof failure);
    _exit(127);
  }
  close(report[1]);
  int failure = 0;
  const ssize_t got = read(report[0], &failure, sizeof failure);
  close(report[0]);
  if (got == sizeof failure) {
    waitpid(pid, nullptr, 0);
    close(master);
    error = std::strerror(failure);
    return nullptr;
  }
  fcntl(master, F_SETFL, fcntl(master, F_GETFL) | O_NONBLOCK);
  fcntl(master, F_SETFD, FD_CLOEXEC);
  struct stat slave {};
  char slaveName[64];
  if (ptsname_r(master, slaveName, sizeof slaveName) != 0 || stat(slaveName, &slave) != 0)
    slave.st_rdev = 0;
  return std::make_unique<HostProcess>(Started{}, pid, master, slave.st_rdev);
}

HostProcess::~HostProcess() {
  if (!status_) hangUp();
  close(master_);
}

std::size_t HostProcess::readOutput(std::span<char> into) {
  std::size_t got = 0;
  while (got < into.size()) {
    const ssize_t n = read(master_, into.data() + got, into.size() - got);
    if (n > 0) {
      got += static_cast<std::size_t>(n);
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    break;  // EAGAIN: nothing more now; EIO: the program closed its terminal
  }
  return got;
}

bool HostProcess::writeInput(std::string_view bytes) {
  if (pendingInput_.size() + bytes.size() > kMaxPendingInput) return false;
  pendingInput_.append(bytes);
  flushInput();
  return true;
}

bool HostProcess::flushInput() {
  std::size_t written = 0;
  while (written < pendingInput_.size()) {
    const ssize_t n =
        write(master_, pendingInput_.data() + written, pendingInput_.size() - written);
    if (n > 0)
      written += static_cast<std::size_t>(n);
    else if (!(n < 0 && errno == EINTR))
      break;  // EAGAIN: the terminal is full until the program reads; EIO: it has gone
  }
  pendingInput_.erase(0, written);
  return !pendingInput_.empty();
}

std::optional<int> HostProcess::exitStatus() {
  if (status_) return status_;
  int raw = 0;
  if (waitpid(pid_, &raw, WNOHANG) == pid_) {
    status_ = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
  }
  return status_;
}

void HostProcess::hangUp(std::chrono::milliseconds grace) {
  if (exitStatus()) return;
  // The whole session: a shell's own children go too.
  kill(-pid_, SIGHUP);
  kill(pid_, SIGHUP);
  const auto end = std::chrono::steady_clock::now() + grace;
  while (!exitStatus() && std::chrono::steady_clock::now() < end) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  if (!exitStatus()) {
    kill(-pid_, SIGKILL);
    kill(pid_, SIGKILL);
    int raw = 0;
    waitpid(pid_, &raw, 0);
    status_ = 128 + SIGKILL;
  }
}

}  // namespace vant::pc
