/*
 * Holds one Xlib connection and turns its events into timed answers. The constructor checks for
 * DAMAGE and XTEST and subscribes on the root, and handle() sorts each event, noting the first
 * root map and testing damage against the watched box. Call waitForMap before watch(), and note
 * that every wait blocks in poll on the connection.
 */
#include "XWatch.h"

#include <X11/extensions/XTest.h>
#include <poll.h>

#include <algorithm>

namespace vant::bench {
namespace {

// A read of a window that went away, or a key with no key code, must not end the measurement.
int ignoreErrors(Display*, XErrorEvent*) {
  // Returning 0 keeps the process running, where Xlib's default handler would exit.
  return 0;
}

}  // namespace

XWatch::XWatch() {
  display_ = XOpenDisplay(nullptr);
  if (!display_) {
    error_ = "cannot open the display";
    return;
  }
  XSetErrorHandler(ignoreErrors);
  int errorBase = 0, major = 0, minor = 0, opcode = 0;
  if (!XDamageQueryExtension(display_, &damageEventBase_, &errorBase)) {
    error_ = "the X server has no DAMAGE extension";
    return;
  }
  if (!XTestQueryExtension(display_, &opcode, &errorBase, &major, &minor)) {
    error_ = "the X server has no XTEST extension";
    return;
  }
  root_ = DefaultRootWindow(display_);
  XSelectInput(display_, root_, SubstructureNotifyMask);
  // Raw rectangles report each drawn area as it comes, with no damage to subtract between events.
  damage_ = XDamageCreate(display_, root_, XDamageReportRawRectangles);
  // Synced so the subscription and damage object exist before any wait.
  XSync(display_, False);
}

XWatch::~XWatch() {
  if (!display_) return;
  if (damage_) XDamageDestroy(display_, damage_);
  XCloseDisplay(display_);
}

bool XWatch::waitReadable(Clock::time_point deadline) {
  for (;;) {
    // Events Xlib has already read leave the socket quiet, so its queue is checked first.
    if (XPending(display_)) return true;
    // Rounded up so that 0.3 ms left waits 1 ms rather than ending the wait early.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
    if (left.count() <= 0) return false;
    pollfd connection{ConnectionNumber(display_), POLLIN, 0};
    poll(&connection, 1, static_cast<int>(std::min<long long>(left.count(), 60'000)));
  }
}

bool XWatch::handle(const XEvent& event) {
  // Only the first root map counts until waitForMap resets mapped_.
  if (event.type == MapNotify && !mapped_ && event.xmap.event == root_) {
    mapped_ = event.xmap.window;
    return false;
  }
  if (event.type != damageEventBase_ + XDamageNotify || !watched_.id) return false;
  const XRectangle& area = reinterpret_cast<const XDamageNotifyEvent&>(event).area;
  // Damage on the root comes in root coordinates, as does the watched box.
  return watched_.box.overlaps({area.x, area.y, area.width, area.height});
}

std::optional<std::pair<WindowBox, Clock::time_point>> XWatch::waitForMap(
    Clock::time_point deadline) {
  mapped_.reset();
  while (!mapped_ && waitReadable(deadline)) {
    while (!mapped_ && XPending(display_)) {
      XEvent event;
      XNextEvent(display_, &event);
      handle(event);
    }
  }
  if (!mapped_) return std::nullopt;
  const auto at = Clock::now();
  XWindowAttributes attributes;
  if (!XGetWindowAttributes(display_, *mapped_, &attributes)) return std::nullopt;
  WindowBox window{*mapped_, {0, 0, attributes.width, attributes.height}};
  Window child;
  // Root coordinates, so the box can be tested against damage rectangles.
  XTranslateCoordinates(display_, *mapped_, root_, 0, 0, &window.box.x, &window.box.y, &child);
  return std::pair{window, at};
}

std::optional<Clock::time_point> XWatch::nextDamage(Clock::time_point deadline) {
  std::optional<Clock::time_point> last;
  while (!last) {
    if (!waitReadable(deadline)) return std::nullopt;
    while (XPending(display_)) {
      XEvent event;
      XNextEvent(display_, &event);
      // The whole queue is read, so last is the latest queued damage rather than the first.
      if (handle(event)) last = Clock::now();
    }
  }
  return last;
}

void XWatch::drain() {
  while (XPending(display_)) {
    XEvent event;
    XNextEvent(display_, &event);
  }
}

KeyCode XWatch::keyCode(const std::string& keysym) const {
  const KeySym sym = XStringToKeysym(keysym.c_str());
  return sym == NoSymbol ? 0 : XKeysymToKeycode(display_, sym);
}

void XWatch::sendKey(KeyCode code) {
  XTestFakeKeyEvent(display_, code, True, CurrentTime);
  XTestFakeKeyEvent(display_, code, False, CurrentTime);
  XFlush(display_);
}

void XWatch::focus(Window window) {
  XSetInputFocus(display_, window, RevertToPointerRoot, CurrentTime);
  XSync(display_, False);
}

}  // namespace vant::bench
