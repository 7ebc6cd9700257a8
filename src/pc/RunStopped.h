#pragma once
#include <string>

namespace vant::pc {

// Thrown from an input poll when the run must end at once (the script ended or failed,
// the time limit ran out, the window closed). It unwinds the running program; vant ends
// with the status it carries.
struct RunStopped {
  int exitStatus = 0;
  std::string message;
};

}  // namespace vant::pc
