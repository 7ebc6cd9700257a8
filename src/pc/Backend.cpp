/*
 * By default, waits for the terminal to become readable for maxWait, rounded up and capped at one
 * second.
 */
#include "pc/Backend.h"

#include <poll.h>

#include <algorithm>

namespace vant::pc {

void Backend::idleUntilReadable(VirtualPc&, int fd, std::chrono::nanoseconds maxWait) {
  pollfd watch{fd, POLLIN, 0};
  const auto ms = std::chrono::ceil<std::chrono::milliseconds>(maxWait).count();
  poll(&watch, 1, static_cast<int>(std::clamp<long long>(ms, 0, 1000)));
}

}  // namespace vant::pc
