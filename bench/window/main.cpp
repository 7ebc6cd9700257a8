// Measures one program's window from outside, as its user meets it, on the X server of DISPLAY:
// the time from its start to its window (MapNotify) and to the last change of its first picture
// (XDamage), the CPU it takes while it waits for a key, the time from each of a series of keys
// (XTest) to the first and the last change of its picture, and its peak memory. Prints
// "name=value" lines for scripts/bench-window.sh.
#include <algorithm>
#include <cstdio>
#include <random>

#include "ChildProgram.h"
#include "Options.h"
#include "WindowPicture.h"
#include "XWatch.h"

namespace vant::bench {
namespace {

using namespace std::chrono_literals;

// A picture that has kept still this long is taken as complete: longer than the gap between a
// key's first and last change in any program measured so far (vant: 1 s).
constexpr auto kStill = 1500ms;
// A key whose picture has not changed by then counts as lost.
constexpr auto kKeyLimit = 5s;

double msBetween(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double, std::milli>(to - from).count();
}

struct Change {
  Clock::time_point at;
  Box area;
};

// Every change of the picture until it has kept still for `quiet`, or until `limit`. A change is
// timed by the damage that arrived last before the read that saw it: early by at most one read
// of the window (about a millisecond through shared memory).
std::vector<Change> followChanges(XWatch& x, WindowPicture& window, Picture& shown,
                                  Clock::duration quiet, Clock::time_point limit) {
  std::vector<Change> changes;
  const auto from = Clock::now();
  for (;;) {
    const auto since = changes.empty() ? from : changes.back().at;
    const auto at = x.nextDamage(std::min(limit, since + quiet));
    if (!at) return changes;
    if (Picture now = window.read(); now != shown) {
      changes.push_back({*at, window.changedArea(shown, now)});
      shown = std::move(now);
    }
  }
}

// The first picture is complete with its last change outside the parts left out.
std::optional<Clock::time_point> lastChangeOutside(const std::vector<Change>& changes,
                                                   const std::vector<Box>& excluded) {
  for (auto change = changes.rbegin(); change != changes.rend(); ++change) {
    if (std::none_of(excluded.begin(), excluded.end(),
                     [&](const Box& b) { return b.contains(change->area); }))
      return change->at;
  }
  return std::nullopt;
}

// A moment at a random point of the wall clock's next second, so that the keys meet every phase
// of a once-a-second clock redraw.
Clock::time_point randomMomentOfNextSecond(std::mt19937& random) {
  const auto wall = std::chrono::system_clock::now();
  const auto nextSecond = std::chrono::ceil<std::chrono::seconds>(wall);
  std::uniform_int_distribution<int> microseconds(0, 999'999);
  return Clock::now() + (nextSecond - wall) + std::chrono::microseconds(microseconds(random));
}

// Waits for the picture to keep still for kStill, then until a random moment of the next second;
// false if it never keeps still that long.
bool waitForStillMoment(XWatch& x, WindowPicture& window, Picture& shown, std::mt19937& random) {
  for (int tries = 0; tries < 10; ++tries) {
    followChanges(x, window, shown, kStill, Clock::now() + 4 * kKeyLimit);
    const auto moment = randomMomentOfNextSecond(random);
    if (followChanges(x, window, shown, moment - Clock::now(), moment).empty()) return true;
  }
  return false;
}

std::string figure(std::optional<Clock::time_point> at, Clock::time_point from) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", at ? msBetween(from, *at) : 0.0);
  return at ? text : "lost";
}

struct KeyTimes {
  std::string firstChange;  // milliseconds from each XTest event, blank-separated
  std::string lastChange;   // the same to the last change before the picture kept still
};

// Each key at a random moment when the picture has kept still, timed to its first and last
// change. Nullopt when the picture never keeps still.
std::optional<KeyTimes> keyLatencies(const Options& options, XWatch& x, WindowPicture& window,
                                     Picture& shown, Window id, std::mt19937& random) {
  x.focus(id);
  KeyTimes times;
  for (int k = 0; k < options.keys; ++k) {
    if (!waitForStillMoment(x, window, shown, random)) return std::nullopt;
    const Picture before = window.read();
    const auto sent = Clock::now();
    x.sendKey(x.keyCode(options.keyNames[k % options.keyNames.size()]));
    std::optional<Clock::time_point> first, last;
    while (!first) {
      const auto at = x.nextDamage(sent + kKeyLimit);
      if (!at) break;
      if (Picture now = window.read(); now != before) {
        first = last = at;
        shown = std::move(now);
      }
    }
    if (first) {
      const auto more = followChanges(x, window, shown, kStill, *first + kKeyLimit);
      if (!more.empty()) last = more.back().at;
    }
    const char* gap = k ? " " : "";
    times.firstChange += gap + figure(first, sent);
    times.lastChange += gap + figure(last, sent);
  }
  return times;
}

int measure(const Options& options) {
  XWatch x;
  if (!x.error().empty()) {
    std::fprintf(stderr, "%s\n", x.error().c_str());
    return 1;
  }
  for (const std::string& name : options.keyNames) {
    if (!x.keyCode(name)) {
      std::fprintf(stderr, "no key is called %s\n", name.c_str());
      return 2;
    }
  }
  std::mt19937 random(options.seed ? options.seed : std::random_device{}());
  const auto start = Clock::now();
  ChildProgram program(options.command, options.stdinFile);
  const auto map = x.waitForMap(start + 15s);
  if (!map) {
    std::fprintf(stderr, "%s: %s\n", options.command[0].c_str(),
                 program.running() ? "no window within 15 s" : "ended without a window");
    return 1;
  }
  const auto& [mapped, mappedAt] = *map;
  const Box& box = mapped.box;
  x.watch(mapped);
  WindowPicture window(x.display(), mapped.id, box.width, box.height,
                       excludedInWindow(options, box.width, box.height));
  std::printf("window=%dx%d+%d+%d\n", box.width, box.height, box.x, box.y);
  std::printf("window_ms=%.1f\n", msBetween(start, mappedAt));

  Picture shown;
  const auto drawing = followChanges(x, window, shown, options.settle, mappedAt + options.settle);
  if (options.idle > 0ms) {
    // While it waits for a key: its CPU, and the parts of its picture that change by themselves
    // (a blinking cursor), which are left out from then on.
    const auto cpuBefore = program.cpuTime();
    const auto idleFrom = Clock::now();
    const auto byItself = followChanges(x, window, shown, options.idle, idleFrom + options.idle);
    const double cpuShare = std::chrono::duration<double>(program.cpuTime() - cpuBefore) /
                            std::chrono::duration<double>(Clock::now() - idleFrom);
    std::printf("idle_cpu_pct=%.3f\nidle_changes=%zu\n", cpuShare * 100, byItself.size());
    for (const Change& change : byItself) window.exclude(change.area);
    shown = window.read();
  }
  std::printf("excluded=");
  for (const Box& b : window.excluded()) std::printf("%d,%d,%d,%d ", b.x, b.y, b.width, b.height);
  std::printf("\n");
  const auto drawn = lastChangeOutside(drawing, window.excluded());
  std::printf("picture_ms=%.1f\n", drawn ? msBetween(start, *drawn) : -1.0);
  if (options.keys > 0) {
    const auto keys = keyLatencies(options, x, window, shown, mapped.id, random);
    if (!keys) {
      std::fprintf(stderr, "the picture never keeps still for %lld ms: no key can be timed\n",
                   static_cast<long long>(kStill.count()));
      return 1;
    }
    std::printf("key_ms=%s\nkey_done_ms=%s\n", keys->firstChange.c_str(), keys->lastChange.c_str());
  }
  std::printf("peak_kb=%ld\n", program.peakKb());
  if (!program.running()) {
    std::fprintf(stderr, "%s ended during the measurement\n", options.command[0].c_str());
    return 1;
  }
  return 0;
}

}  // namespace
}  // namespace vant::bench

int main(int argc, char** argv) {
  const auto options = vant::bench::parseOptions(argc, argv);
  return options ? vant::bench::measure(*options) : 2;
}
