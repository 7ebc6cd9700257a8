// The interpreter's launch overhead: a batch file that runs the host's `true`.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

#include "pc/VirtualPc.h"
#include "pc/backends/headless/HeadlessBackend.h"
#include "pc/command/CommandInterpreter.h"

namespace {

void BM_BatchRunsHostTrue(benchmark::State& state) {
  const auto dir = std::filesystem::temp_directory_path() / "vant-launch-bench";
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "T.BAT", std::ios::binary) << "@ECHO OFF\r\ntrue\r\n";
  // A script that never runs out, so that no input wait ends the run.
  auto backend = std::make_unique<vant::pc::HeadlessBackend>(
      vant::pc::parseScript("wait 1000000"), vant::pc::HeadlessBackend::Options{dir, {}});
  vant::pc::VirtualPc pc(std::move(backend), vant::pc::Clock::real(), dir);
  pc.video().setTextMode();
  vant::pc::CommandInterpreter interpreter(pc);
  for (auto _ : state) interpreter.runLine("T");
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_BatchRunsHostTrue)->Unit(benchmark::kMillisecond);

}  // namespace
