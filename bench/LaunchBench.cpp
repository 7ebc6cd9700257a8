// The interpreter's launch overhead: a batch file that runs the host's `true`, in front and
// detached (" &"), which must hand the menu back no later than a `true` run in front.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

#include "pc/VirtualPc.h"
#include "pc/backends/headless/HeadlessBackend.h"
#include "pc/command/CommandInterpreter.h"

namespace {

void runBatch(benchmark::State& state, const char* command) {
  const auto dir = std::filesystem::temp_directory_path() / "vant-launch-bench";
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "T.BAT", std::ios::binary) << "@ECHO OFF\r\n" << command << "\r\n";
  // A script that never runs out, so that no input wait ends the run.
  auto backend = std::make_unique<vant::pc::HeadlessBackend>(
      vant::pc::parseScript("wait 1000000"), vant::pc::HeadlessBackend::Options{dir, {}});
  vant::pc::VirtualPc pc(std::move(backend), vant::pc::Clock::real(), dir);
  pc.video().setTextMode();
  vant::pc::CommandInterpreter interpreter(pc);
  interpreter.logDetachedProgramsTo(dir / "programs.log");
  for (auto _ : state) interpreter.runLine("T");
  std::filesystem::remove_all(dir);
}

void BM_BatchRunsHostTrue(benchmark::State& state) {
  runBatch(state, "true");
}
BENCHMARK(BM_BatchRunsHostTrue)->Unit(benchmark::kMillisecond);

void BM_BatchStartsHostTrueDetached(benchmark::State& state) {
  runBatch(state, "true &");
}
BENCHMARK(BM_BatchStartsHostTrueDetached)->Unit(benchmark::kMillisecond);

}  // namespace
