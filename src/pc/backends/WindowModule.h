#pragma once
#include <memory>
#include <string>

#include "pc/Backend.h"

namespace vant::pc {

// The window backend from its module (vant-sdl.so: beside the program, or in lib/vant of its
// installation), loaded on demand. nullptr and an error text when the module or the window
// cannot be opened.
std::unique_ptr<Backend> openWindowBackend(std::string& error);

}  // namespace vant::pc
