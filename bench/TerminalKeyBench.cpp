// A key to a terminal program: from the moment the key comes to the sleeping session (as a
// window event wakes it) to the moment the program has read the byte from its terminal. The program
// is `cat`, its terminal raw, writing what it reads to a pipe that the benchmark waits on. Keys
// come at random moments 2-20 ms apart, so that each finds the session asleep as a typist's would.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <random>
#include <thread>
#include <vector>

#include "pc/RunStopped.h"
#include "pc/VirtualPc.h"
#include "pc/host/HostSession.h"

namespace {

using namespace vant::pc;
using Steady = std::chrono::steady_clock;

// Hands over a key when asked, as a window hands over the key of an event it has read; its
// waits end on the terminal or on the wake of a new key, as the window's do on an event.
class KeyBackend final : public Backend {
 public:
  KeyBackend() : wake_(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {}
  ~KeyBackend() override { close(wake_); }
  bool hasMouse() const override { return false; }
  void pump(VirtualPc& pc, PollKind) override {
    std::uint64_t n;
    (void)!read(wake_, &n, sizeof n);
    if (stop_) throw RunStopped{0, {}};
    if (keyWanted_.exchange(false)) {
      pc.terminalInput().push(TerminalKey{XtermKey::Character, 'k'});
    }
  }
  void idle(VirtualPc& pc, std::chrono::nanoseconds maxWait) override {
    idleUntilReadable(pc, -1, maxWait);
  }
  void idleUntilReadable(VirtualPc&, int fd, std::chrono::nanoseconds maxWait) override {
    pollfd watch[2] = {{wake_, POLLIN, 0}, {fd, POLLIN, 0}};
    const auto ms = std::chrono::ceil<std::chrono::milliseconds>(maxWait).count();
    poll(watch, fd < 0 ? 1 : 2, static_cast<int>(ms));
  }
  void present(const VirtualPc&) override {}
  void beep() override {}

  void sendKey() {
    keyWanted_ = true;
    const std::uint64_t one = 1;
    (void)!write(wake_, &one, sizeof one);
  }
  void stop() {
    stop_ = true;
    const std::uint64_t one = 1;
    (void)!write(wake_, &one, sizeof one);
  }

 private:
  int wake_;
  std::atomic<bool> keyWanted_{false};
  std::atomic<bool> stop_{false};
};

void BM_KeyReachesTerminalProgram(benchmark::State& state) {
  const auto dir = std::filesystem::temp_directory_path() / "vant-key-bench";
  std::filesystem::create_directories(dir);
  const auto fifo = dir / "keys";
  std::filesystem::remove(fifo);
  mkfifo(fifo.c_str(), 0600);
  auto owned = std::make_unique<KeyBackend>();
  KeyBackend& backend = *owned;
  VirtualPc pc(std::move(owned), Clock::real(), dir);
  pc.video().setTextMode();
  std::thread session([&] {
    try {
      runHostProgram(pc, {"sh", "-c", "stty raw -echo; exec cat > '" + fifo.string() + "'"});
    } catch (const RunStopped&) {
    }
  });
  const int keys = open(fifo.c_str(), O_RDONLY);
  std::mt19937 random(7);
  std::uniform_int_distribution<int> gap(2000, 20000);
  std::vector<double> times;
  for (auto _ : state) {
    std::this_thread::sleep_for(std::chrono::microseconds(gap(random)));
    const auto sent = Steady::now();
    backend.sendKey();
    char got;
    if (read(keys, &got, 1) != 1) {
      state.SkipWithError("the program did not get the key");
      break;
    }
    const auto arrived = Steady::now();
    const double seconds = std::chrono::duration<double>(arrived - sent).count();
    times.push_back(seconds);
    state.SetIterationTime(seconds);
  }
  std::sort(times.begin(), times.end());
  if (!times.empty()) {
    state.counters["median_ms"] = times[times.size() / 2] * 1e3;
    state.counters["p99_ms"] = times[times.size() * 99 / 100] * 1e3;
    state.counters["worst_ms"] = times.back() * 1e3;
  }
  backend.stop();
  session.join();
  close(keys);
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_KeyReachesTerminalProgram)
    ->UseManualTime()
    ->Iterations(300)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
