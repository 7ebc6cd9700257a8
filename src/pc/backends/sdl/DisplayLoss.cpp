#include "pc/backends/sdl/DisplayLoss.h"

#include <SDL_syswm.h>
#include <X11/Xlib.h>

namespace vant::pc {
namespace {

// Xlib ends the process once an I/O error handler returns, unless an exit handler returns
// instead (libX11 1.7 and later): the connection is then marked dead and every later Xlib call
// on it returns at once, so SDL can go on until the run unwinds. That keeps the usual ending —
// programs hung up, then killed after their grace — with no jump through Xlib's frames, and no
// process-wide record of the programs that an _exit from here would need.
int quietIoError(Display*) {
  return 0;
}

void noteLoss(Display*, void* lost) {
  static_cast<std::atomic<bool>*>(lost)->store(true, std::memory_order_relaxed);
}

// A request about a window that has gone is no reason to end: the loss of the connection is
// what ends the run.
int ignoreProtocolError(Display*, XErrorEvent*) {
  return 0;
}

}  // namespace

void DisplayLoss::watch(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
  XSetIOErrorHandler(quietIoError);
  XSetIOErrorExitHandler(info.info.x11.display, noteLoss, &lost_);
  XSetErrorHandler(ignoreProtocolError);
}

}  // namespace vant::pc
