/*
 * Delivers finished print jobs to a printer port that is absent, a file that each job is appended
 * to, or a shell command that gets the job on its standard input. ready and commandExists check
 * beforehand whether the target can be used, looking up a command's first word in PATH as the
 * shell does. print performs the delivery and, for a command, waits until it ends. A small Fd
 * holder closes descriptors on every return path.
 */
#include "pc/printer/PrinterPort.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <utility>

#include "pc/dos/FileWrite.h"

extern char** environ;

namespace vant::pc::printer {
namespace {

class Fd {
 public:
  explicit Fd(int fd) : fd_(fd) {}
  ~Fd() {
    if (fd_ >= 0) ::close(fd_);
  }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  int get() const { return fd_; }
  // fd_ is cleared first so the destructor does not close it again; an error reported by close
  // makes appendToFile count the job as failed.
  bool close() { return ::close(std::exchange(fd_, -1)) == 0; }

 private:
  int fd_;
};

bool isExecutableFile(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
         ::access(path.c_str(), X_OK) == 0;
}

bool appendToFile(const std::string& file, std::string_view job) {
  // O_APPEND keeps earlier jobs in the file; a missing file is created with mode 0666 as reduced
  // by the umask.
  Fd out(::open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666));
  return out.get() >= 0 && dos::writeAll(out.get(), job) && out.close();
}

bool runCommand(const std::string& commandLine, std::string_view job) {
  // The job goes in as a finished file, so the command may read it at its own pace and a
  // command that never reads cannot block vant.
  Fd input(::memfd_create("vant-print-job", MFD_CLOEXEC));
  if (input.get() < 0 || !dos::writeAll(input.get(), job) ||
      ::lseek(input.get(), 0, SEEK_SET) != 0) {
    return false;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The rewound memfd becomes the command's standard input, and the command's standard output is
  // joined to standard error.
  posix_spawn_file_actions_adddup2(&actions, input.get(), 0);
  posix_spawn_file_actions_adddup2(&actions, 2, 1);
  const char* argv[] = {"sh", "-c", commandLine.c_str(), nullptr};
  pid_t child = -1;
  const int spawned =
      ::posix_spawn(&child, "/bin/sh", &actions, nullptr, const_cast<char* const*>(argv), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return false;
  int status = 0;
  // The wait is repeated after a signal interrupts it; any other failure counts as a failed job.
  while (::waitpid(child, &status, 0) < 0) {
    if (errno != EINTR) return false;
  }
  // Only a normal exit with status 0 counts as printed; a command killed by a signal fails.
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

PrinterPort PrinterPort::file(std::filesystem::path file) {
  return {Kind::File, file.string()};
}

PrinterPort PrinterPort::command(std::string commandLine) {
  return {Kind::Command, std::move(commandLine)};
}

PrinterPort PrinterPort::systemDefault() {
  // Without an lp command on PATH, the default port is absent.
  return commandExists("lp") ? command("lp") : PrinterPort();
}

bool PrinterPort::ready() const {
  switch (kind_) {
    case Kind::Absent:
      return false;
    case Kind::Command:
      // Only the command's program is checked, not whether the command will succeed.
      return commandExists(target_);
    case Kind::File: {
      struct stat info {};
      if (::stat(target_.c_str(), &info) == 0) {
        // An existing target must be writable and not a folder; a missing one needs a folder it
        // can be created in, with "." standing for a bare file name.
        return !S_ISDIR(info.st_mode) && ::access(target_.c_str(), W_OK) == 0;
      }
      std::filesystem::path folder = std::filesystem::path(target_).parent_path();
      if (folder.empty()) folder = ".";
      return ::access(folder.c_str(), W_OK | X_OK) == 0;
    }
  }
  return false;
}

bool PrinterPort::print(std::string_view job) const {
  switch (kind_) {
    case Kind::Absent:
      return false;
    case Kind::File:
      return appendToFile(target_, job);
    case Kind::Command:
      return runCommand(target_, job);
  }
  return false;
}

bool commandExists(std::string_view commandLine) {
  // The program is the first word after leading blanks: "  lp -d x" checks "lp"; quotes are not
  // parsed.
  const auto start = commandLine.find_first_not_of(" \t");
  if (start == std::string_view::npos) return false;
  const auto end = commandLine.find_first_of(" \t", start);
  const std::string program(commandLine.substr(start, end - start));
  // A name containing a slash is checked as a path, and PATH is not searched.
  if (program.find('/') != std::string::npos) return isExecutableFile(program);
  const char* path = std::getenv("PATH");
  // Without PATH, the search uses /usr/bin and /bin.
  std::string_view folders = path ? path : "/usr/bin:/bin";
  while (true) {
    const auto colon = folders.find(':');
    const std::string_view folder = folders.substr(0, colon);
    // An empty PATH entry stands for the current folder, so ":/bin" tries "./lp" before "/bin/lp".
    if (isExecutableFile((folder.empty() ? std::string(".") : std::string(folder)) + "/" +
                         program)) {
      return true;
    }
    if (colon == std::string_view::npos) return false;
    folders.remove_prefix(colon + 1);
  }
}

}  // namespace vant::pc::printer
