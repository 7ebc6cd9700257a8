#include "pc/host/HostProcess.h"

#include <fcntl.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <thread>

namespace vant::pc {

std::unique_ptr<HostProcess> HostProcess::start(const std::vector<std::string>& argv,
                                                const std::filesystem::path& dir, std::string& error) {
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
  const pid_t pid = forkpty(&master, nullptr, nullptr, &size);
  if (pid < 0) {
    error = std::strerror(errno);
    close(report[0]);
    close(report[1]);
    return nullptr;
  }
  if (pid == 0) {
    close(report[0]);
    int failure = 0;
    if (chdir(dir.c_str()) != 0) failure = errno;
    if (failure == 0) {
      setenv("TERM", "xterm-256color", 1);
      setenv("COLUMNS", "80", 1);
      setenv("LINES", "25", 1);
      signal(SIGPIPE, SIG_DFL);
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
  return std::make_unique<HostProcess>(Started{}, pid, master);
}

HostProcess::~HostProcess() {
  if (!status_) hangUp();
  close(master_);
}

std::string HostProcess::readOutput() {
  std::string out;
  char buffer[4096];
  for (;;) {
    const ssize_t n = read(master_, buffer, sizeof buffer);
    if (n > 0) {
      out.append(buffer, static_cast<std::size_t>(n));
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    break;  // EAGAIN: nothing more now; EIO: the program closed its terminal
  }
  return out;
}

void HostProcess::writeInput(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = write(master_, bytes.data(), bytes.size());
    if (n > 0) {
      bytes.remove_prefix(static_cast<std::size_t>(n));
    } else if (n < 0 && errno == EAGAIN) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    } else if (!(n < 0 && errno == EINTR)) {
      return;
    }
  }
}

std::optional<int> HostProcess::exitStatus() {
  if (status_) return status_;
  int raw = 0;
  if (waitpid(pid_, &raw, WNOHANG) == pid_) {
    status_ = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
  }
  return status_;
}

bool HostProcess::waitingForInput() const {
  // The kernel names the wait of a process blocked reading a terminal.
  std::ifstream wchan("/proc/" + std::to_string(pid_) + "/wchan");
  std::string where;
  wchan >> where;
  return where == "n_tty_read" || where == "wait_woken";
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
