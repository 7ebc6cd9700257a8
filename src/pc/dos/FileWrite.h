#pragma once
#include <string_view>

namespace vant::pc::dos {

// All of bytes to fd, a short write continued and EINTR retried; false when a write fails or
// takes nothing.
bool writeAll(int fd, std::string_view bytes);

}  // namespace vant::pc::dos
