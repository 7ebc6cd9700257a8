#pragma once
#include <optional>

namespace vant::pc {

// SIGTERM, SIGINT and SIGHUP, taken as requests to end the run: while this object lives
// they are blocked and read from a descriptor at the PC's polls, so that the running
// program unwinds and the programs vant started are hung up, none left behind.
class StopSignals {
 public:
  StopSignals();
  ~StopSignals();
  StopSignals(const StopSignals&) = delete;
  StopSignals& operator=(const StopSignals&) = delete;

  // The signal that arrived, if one did; never waits.
  std::optional<int> pending();

 private:
  int fd_ = -1;
};

}  // namespace vant::pc
