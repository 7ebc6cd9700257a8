/*
 * Runs a measured program through fork and execvp, then watches it through /proc. running() reaps
 * it without blocking, cpuTime() adds up scheduler time over its threads, and peakKb() reads its
 * resident high-water mark. The destructor sends SIGTERM, then SIGKILL if the program is still
 * running.
 */
#include "ChildProgram.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <thread>

namespace vant::bench {

ChildProgram::ChildProgram(const std::vector<std::string>& argv, const std::string& stdinFile) {
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  pid_ = fork();
  if (pid_ == 0) {
    // A process group of its own lets kill(-pid_) reach the program and anything it starts.
    setpgid(0, 0);
    const int in = open(stdinFile.c_str(), O_RDONLY);
    const int out = open("/dev/null", O_WRONLY);
    dup2(in, 0);
    dup2(out, 1);
    execvp(args[0], args.data());
    // The child reaches this line only if execvp fails, and 127 is the shell's exit status for a
    // command that cannot be run.
    _exit(127);
  }
}

ChildProgram::~ChildProgram() {
  if (pid_ <= 0 || reaped_) return;
  kill(-pid_, SIGTERM);
  kill(pid_, SIGTERM);
  // Up to 200 checks 10 ms apart give the program about 2 s to leave before SIGKILL.
  for (int i = 0; i < 200 && running(); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  if (running()) {
    kill(-pid_, SIGKILL);
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
}

bool ChildProgram::running() {
  if (pid_ <= 0 || reaped_) return false;
  // WNOHANG keeps this check from blocking. Once the child is reaped, reaped_ stops any further
  // waitpid or kill on that pid.
  if (waitpid(pid_, nullptr, WNOHANG) == pid_) reaped_ = true;
  return !reaped_;
}

std::chrono::nanoseconds ChildProgram::cpuTime() const {
  long long total = 0;
  const std::string tasks = "/proc/" + std::to_string(pid_) + "/task";
  DIR* dir = opendir(tasks.c_str());
  if (!dir) return {};
  while (const dirent* entry = readdir(dir)) {
    // Skips the "." and ".." entries; the others are thread ids.
    if (entry->d_name[0] == '.') continue;
    // First field: time spent on a CPU, in nanoseconds.
    std::ifstream stat(tasks + "/" + entry->d_name + "/schedstat");
    long long ns = 0;
    if (stat >> ns) total += ns;
  }
  closedir(dir);
  return std::chrono::nanoseconds(total);
}

long ChildProgram::peakKb() const {
  std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
  for (std::string key; status >> key;) {
    if (key == "VmHWM:") {
      long kb = -1;
      status >> kb;
      return kb;
    }
    // Drops the rest of a line whose key is not VmHWM: before reading the next key.
    status.ignore(1 << 16, '\n');
  }
  return -1;
}

}  // namespace vant::bench
