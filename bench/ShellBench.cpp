// The menu's main screen build, and the fast-load round trip through the launch batch file.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>

#include "common/files/ConfigFile.h"
#include "common/files/PageFile.h"
#include "common/files/SwitchFile.h"
#include "launcher/Installation.h"
#include "launcher/Programs.h"
#include "pc/RunStopped.h"
#include "pc/VirtualPc.h"
#include "pc/command/CommandInterpreter.h"
#include "pc/video/RomFonts.h"
#include "shell/Orvlmnu.h"

namespace {

using namespace vant;

// An installation whose page 1 line 1 runs the host's `true` by fast load.
std::filesystem::path makeInstallation() {
  const auto dir = std::filesystem::temp_directory_path() / "vant-shell-bench";
  // Clearing leftovers first means the installation holds only the files written below.
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  files::writeInstallConfig(dir, {"C:", "", "", "YES"});
  files::writeNoTreeSwitch(dir);
  files::PageFile page;
  page.pageTitle = "Bench";
  page.lines[0].title = "True";
  page.lines[0].runFile = "true";
  files::writePageFile(dir, 1, page);
  return dir;
}

// Feeds "1" and Enter whenever the menu waits on its main screen, and counts the waits.
class RoundTripBackend final : public pc::Backend {
 public:
  explicit RoundTripBackend(int trips) : trips_(trips) {}
  bool hasMouse() const override { return false; }
  // Keys are fed only at a key poll that finds the keyboard empty. The first poll pushes "1" and
  // sets pendingEnter_, and the next poll pushes the carriage return.
  void pump(pc::VirtualPc& pc, pc::PollKind kind) override {
    if (kind != pc::PollKind::Key || !pc.keyboard().empty()) return;
    if (pendingEnter_) {
      pc.keyboard().push("\r");
      pendingEnter_ = false;
      return;
    }
    // Polls made while the video is not in graphics mode get no key and are not counted.
    if (pc.video().mode() != pc::VideoMode::Graphics) return;
    if (waits_ == 0) started_ = std::chrono::steady_clock::now();
    // The timer starts at wait 0, and the run stops when waits_ equals trips_ before it is
    // incremented. With trips_=100, the 101st wait throws, which spans 100 round trips.
    if (waits_++ == trips_) {
      finished_ = std::chrono::steady_clock::now();
      throw pc::RunStopped{0, {}};
    }
    pc.keyboard().push("1");
    pendingEnter_ = true;
  }
  void idle(pc::VirtualPc&, std::chrono::nanoseconds) override {}
  void present(const pc::VirtualPc&) override {}
  void beep() override {}
  double msPerTrip() const {
    // The average is valid only after pump has set finished_ by throwing.
    return std::chrono::duration<double, std::milli>(finished_ - started_).count() / trips_;
  }

 private:
  int trips_;
  int waits_ = 0;
  bool pendingEnter_ = false;
  std::chrono::steady_clock::time_point started_, finished_;
};

void BM_FastLoadRoundTrip(benchmark::State& state) {
  const auto dir = makeInstallation();
  constexpr int kTrips = 100;
  for (auto _ : state) {
    auto backend = std::make_unique<RoundTripBackend>(kTrips);
    // The reference is taken before the move, so the backend's timing can still be read once
    // VirtualPc owns it.
    RoundTripBackend& feed = *backend;
    pc::VirtualPc pc(std::move(backend), pc::Clock::startingAt({2026, 12, 12, 10, 0, 0, 0}), dir);
    pc::CommandInterpreter interpreter(pc);
    launcher::registerPrograms(interpreter, dir);
    try {
      interpreter.runLine("ORVLMNU");
      interpreter.runInteractive();
    } catch (const pc::RunStopped&) {
    }
    // The counter is overwritten in each of the three iterations, so it reports the last run.
    state.counters["ms_per_round_trip"] = feed.msPerTrip();
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_FastLoadRoundTrip)->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_MainScreenBuild(benchmark::State& state) {
  const auto dir = makeInstallation();
  RoundTripBackend unused(0);
  pc::VirtualPc pc(std::make_unique<RoundTripBackend>(0),
                   pc::Clock::startingAt({2026, 12, 12, 10, 0, 0, 0}), dir);
  shell::Orvlmnu shell(pc);
  for (auto _ : state) benchmark::DoNotOptimize(shell.buildMainScreen());
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_MainScreenBuild)->Unit(benchmark::kMicrosecond);

}  // namespace
