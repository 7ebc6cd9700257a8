#include "pc/host/DetachedProgram.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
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
    // Without blocking, and only a regular file: a FIFO in its place must not hang vant.
    Descriptor fd(aboveStandard(
        ::open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | O_NONBLOCK, 0600)));
    struct stat info {};
    if (fd && ::fstat(fd.get(), &info) == 0 && S_ISREG(info.st_mode)) {
      ::fcntl(fd.get(), F_SETFL, ::fcntl(fd.get(), F_GETFL) & ~O_NONBLOCK);
      // Which program wrote what follows.
      const std::time_t now = std::time(nullptr);
      std::tm local{};
      char when[32] = "";
      if (::localtime_r(&now, &local))
        std::strftime(when, sizeof when, "%Y-%m-%d %H:%M:%S", &local);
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

// How the program is set up between its spawn and its exec.
class SpawnPlan {
 public:
  // The program runs in a session of its own, with no terminal, the default signal actions and
  // nothing of vant's open (its window connection, its terminals).
  SpawnPlan(const char* dir, int input, int output, int errors) {
    posix_spawn_file_actions_init(&actions_);
    posix_spawn_file_actions_addchdir_np(&actions_, dir);
    posix_spawn_file_actions_adddup2(&actions_, input, 0);
    posix_spawn_file_actions_adddup2(&actions_, output, 1);
    posix_spawn_file_actions_adddup2(&actions_, errors, 2);
    posix_spawn_file_actions_addclosefrom_np(&actions_, 3);
    posix_spawnattr_init(&attributes_);
    sigset_t none, defaults;
    sigemptyset(&none);
    sigemptyset(&defaults);
    for (const int sig : {SIGPIPE, SIGINT, SIGQUIT, SIGTSTP, SIGTTIN, SIGTTOU, SIGHUP, SIGTERM})
      sigaddset(&defaults, sig);
    posix_spawnattr_setsigmask(&attributes_, &none);
    posix_spawnattr_setsigdefault(&attributes_, &defaults);
    posix_spawnattr_setflags(&attributes_,
                             POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
  }
  ~SpawnPlan() {
    posix_spawn_file_actions_destroy(&actions_);
    posix_spawnattr_destroy(&attributes_);
  }
  SpawnPlan(const SpawnPlan&) = delete;
  SpawnPlan& operator=(const SpawnPlan&) = delete;

  // The error number, 0 when the program runs.
  int spawn(char* const* argv, char* const* envp) const {
    pid_t program = 0;
    return ::posix_spawn(&program, argv[0], &actions_, &attributes_, argv, envp);
  }

 private:
  posix_spawn_file_actions_t actions_;
  posix_spawnattr_t attributes_;
};

std::vector<char*> pointers(std::vector<std::string>& strings) {
  std::vector<char*> list;
  for (std::string& s : strings) list.push_back(s.data());
  list.push_back(nullptr);
  return list;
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
  // Everything is prepared here: the forked child may not allocate.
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

  // The child tells on this pipe whether the program could start.
  int report[2];
  if (::pipe2(report, O_CLOEXEC) != 0) return failed(errno);
  Descriptor reading(aboveStandard(report[0]));
  Descriptor writing(aboveStandard(report[1]));
  if (!reading || !writing) return failed(errno);
  const SpawnPlan plan(folder.c_str(), input.get(), output ? output.get() : logged.get(),
                       logged.get());
  const pid_t child = ::fork();
  if (child < 0) return failed(errno);
  if (child == 0) {
    // The child spawns the program and leaves at once: the program is then nobody's but init's,
    // and a spawn, which copies no memory, keeps the start as quick as a program run in front.
    const int failure = plan.spawn(argp.data(), envp.data());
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
