#include "pc/host/DetachedProgram.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <string_view>
#include <utility>

#include "pc/host/PrivateFolder.h"

extern char** environ;

namespace vant::pc {
namespace {

// A log past this size is moved aside to LOG.old at the next start, so it never grows for good.
constexpr std::uintmax_t kLogLimit = 1024 * 1024;

// A descriptor closed when this object goes.
class Descriptor {
 public:
  explicit Descriptor(int fd = -1) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  Descriptor(Descriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  Descriptor& operator=(Descriptor&& other) noexcept {
    std::swap(fd_, other.fd_);
    return *this;
  }
  int get() const { return fd_; }
  explicit operator bool() const { return fd_ >= 0; }
  void close() {
    if (fd_ >= 0) ::close(std::exchange(fd_, -1));
  }

 private:
  int fd_;
};

// fd moved above the standard three, so that putting the program's own in place never overwrites
// it: vant may have been started with one of them closed.
int aboveStandard(int fd) {
  if (fd < 0 || fd > 2) return fd;
  const int moved = ::fcntl(fd, F_DUPFD_CLOEXEC, 3);
  ::close(fd);
  return moved;
}

// The log, or /dev/null when it cannot be written: a program is not kept from starting by its log.
Descriptor openLog(const std::filesystem::path& log, const std::vector<std::string>& argv) {
  std::error_code error;
  if (!log.empty() && createPrivateFolder(log.parent_path())) {
    if (std::filesystem::file_size(log, error) > kLogLimit && !error)
      std::filesystem::rename(log, log.string() + ".old", error);
    Descriptor fd(
        aboveStandard(::open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600)));
    if (fd) {
      // Which program wrote what follows.
      const std::time_t now = std::time(nullptr);
      char when[32] = "";
      std::strftime(when, sizeof when, "%Y-%m-%d %H:%M:%S", std::localtime(&now));
      std::string heading = std::string("--- ") + when + " started:";
      for (const std::string& word : argv) {
        const bool plain = !word.empty() && word.find_first_of(" \t'\"\n") == std::string::npos;
        heading += plain ? " " + word : " '" + word + "'";
      }
      heading += '\n';
      (void)!::write(fd.get(), heading.data(), heading.size());
      return fd;
    }
  }
  return Descriptor(aboveStandard(::open("/dev/null", O_WRONLY | O_CLOEXEC)));
}

// The host environment with the entries of env put over it, ready for exec.
std::vector<std::string> environmentWith(const std::vector<std::string>& env) {
  std::vector<std::string> entries;
  for (char** e = environ; e && *e; ++e) {
    const std::string_view entry(*e);
    const std::string_view name = entry.substr(0, entry.find('=') + 1);
    bool replaced = false;
    for (const std::string& own : env) replaced = replaced || own.starts_with(name);
    if (!replaced) entries.emplace_back(entry);
  }
  entries.insert(entries.end(), env.begin(), env.end());
  return entries;
}

std::vector<char*> pointers(std::vector<std::string>& strings) {
  std::vector<char*> list;
  for (std::string& s : strings) list.push_back(s.data());
  list.push_back(nullptr);
  return list;
}

// In the program's process, before its exec: only async-signal-safe calls from here on.
[[noreturn]] void becomeProgram(char* const* argv, char* const* envp, const char* dir, int input,
                                int output, int errors, int report) {
  int failure = 0;
  if (::chdir(dir) != 0) failure = errno;
  if (failure == 0 && (::dup2(input, 0) < 0 || ::dup2(output, 1) < 0 || ::dup2(errors, 2) < 0))
    failure = errno;
  if (failure == 0) {
    // Nothing of vant's may stay open in it: its window connection, its terminals.
    if (::close_range(3, ~0U, CLOSE_RANGE_CLOEXEC) != 0) {
      for (int fd = 3; fd < 1024; ++fd) {
        if (fd != report) ::fcntl(fd, F_SETFD, FD_CLOEXEC);
      }
    }
    // The default signal actions and no blocked signal, whatever vant was given.
    for (const int sig : {SIGPIPE, SIGINT, SIGQUIT, SIGTSTP, SIGTTIN, SIGTTOU, SIGHUP, SIGTERM})
      ::signal(sig, SIG_DFL);
    sigset_t none;
    sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);
    ::execvpe(argv[0], argv, envp);
    failure = errno;
  }
  (void)!::write(report, &failure, sizeof failure);
  ::_exit(127);
}

}  // namespace

bool startDetached(const std::vector<std::string>& argv, const std::filesystem::path& dir,
                   const std::filesystem::path& log, std::string& error,
                   const HostRedirect& redirect, const std::vector<std::string>& env) {
  if (argv.empty()) {
    error = "nothing to run";
    return false;
  }
  const auto failed = [&error](int code) {
    error = std::strerror(code);
    return false;
  };
  // Everything is prepared here: between fork and exec nothing may allocate.
  Descriptor input(aboveStandard(
      ::open(redirect.input.empty() ? "/dev/null" : redirect.input.c_str(), O_RDONLY | O_CLOEXEC)));
  if (!input) return failed(errno);
  Descriptor output;
  if (!redirect.output.empty()) {
    output = Descriptor(aboveStandard(
        ::open(redirect.output.c_str(),
               O_WRONLY | O_CREAT | O_CLOEXEC | (redirect.append ? O_APPEND : O_TRUNC), 0644)));
    if (!output) return failed(errno);
  }
  const Descriptor logged = openLog(log, argv);
  if (!logged) return failed(errno);
  std::vector<std::string> args = argv;
  std::vector<std::string> environment = environmentWith(env);
  const std::vector<char*> argp = pointers(args);
  const std::vector<char*> envp = pointers(environment);
  const std::string folder = dir.string();

  // A pipe that closes on exec tells whether the exec worked.
  int report[2];
  if (::pipe2(report, O_CLOEXEC) != 0) return failed(errno);
  Descriptor reading(aboveStandard(report[0]));
  Descriptor writing(aboveStandard(report[1]));
  if (!reading || !writing) return failed(errno);
  const pid_t child = ::fork();
  if (child < 0) return failed(errno);
  if (child == 0) {
    // The child leads a new session and leaves at once; its own child, the program, is then
    // nobody's but init's and can never take a terminal again.
    ::setsid();
    const pid_t program = ::fork();
    if (program == 0)
      becomeProgram(argp.data(), envp.data(), folder.c_str(), input.get(),
                    output ? output.get() : logged.get(), logged.get(), writing.get());
    int failure = program < 0 ? errno : 0;
    if (failure != 0) (void)!::write(writing.get(), &failure, sizeof failure);
    ::_exit(0);
  }
  writing.close();
  // The child is gone at once; reaped here, it leaves no zombie.
  while (::waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
  }
  int failure = 0;
  ssize_t got = 0;
  while ((got = ::read(reading.get(), &failure, sizeof failure)) < 0 && errno == EINTR) {
  }
  if (got == sizeof failure) return failed(failure);
  return true;
}

}  // namespace vant::pc
