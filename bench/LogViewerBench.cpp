// Opening the password log viewer on a MASTER.LOG of 100,000 lines: the log read whole, the last
// page found and drawn. The goal is under 0.1 s; a page move afterwards only draws 15 lines.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "common/files/MasterFile.h"
#include "common/screen/TextDraw.h"
#include "pc/video/Framebuffer.h"
#include "setup/LogViewer.h"

namespace {

std::filesystem::path bigLog() {
  // The process id in the folder name gives each run a log of its own.
  const auto dir =
      std::filesystem::temp_directory_path() / ("vant-logbench-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  std::ofstream out(dir / "MASTER.LOG", std::ios::binary);
  // The numbers after '#' cycle from 1 to 50: n=0 gives "#1", n=49 gives "#50" and n=50 gives "#1"
  // again.
  for (int n = 0; n < 100'000; ++n) out << "#" << n % 50 + 1 << "..F6...12-12-2026..10:00:00\r\n";
  return dir;
}

void drawPage(vant::pc::Framebuffer& fb, const std::vector<std::string>& lines, int first) {
  std::string text;
  // Draws screen rows 7 to 21, which is 15 rows, starting at the 1-based line `first`. It stops
  // early once it passes the last line.
  for (int row = 7, n = first; row <= 21 && n <= static_cast<int>(lines.size()); ++row, ++n) {
    text.assign(lines[static_cast<std::size_t>(n - 1)], 0, 46);
    // Padding to 46 columns lets a short line cover whatever the page before left in that row.
    text.resize(46, ' ');
    vant::PRINTRC(fb, text, row, 10, 0, 7);
  }
}

void BM_LogViewerOpens100000Lines(benchmark::State& state) {
  const auto dir = bigLog();
  const auto fb = std::make_unique<vant::pc::Framebuffer>();
  for (auto _ : state) {
    // The whole log is read again in each iteration, so every pass pays the full cost of an
    // opening.
    const auto lines = vant::files::readMasterLog(dir);
    if (!lines || lines->size() != 100'000) state.SkipWithError("log not read");
    drawPage(*fb, *lines, vant::setup::logFirstAtOpen(static_cast<int>(lines->size())));
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_LogViewerOpens100000Lines)->Unit(benchmark::kMillisecond);

void BM_LogViewerPageMove(benchmark::State& state) {
  const std::vector<std::string> lines(100'000, "#1..F6...12-12-2026..10:00:00");
  const auto fb = std::make_unique<vant::pc::Framebuffer>();
  int first = vant::setup::logFirstAtOpen(100'000);
  for (auto _ : state) {
    // Each iteration moves one page up from where the last one left `first`.
    first = vant::setup::logFirstAfter(vant::setup::LogMove::PgUp, first, 100'000);
    drawPage(*fb, lines, first);
  }
}
BENCHMARK(BM_LogViewerPageMove)->Unit(benchmark::kMicrosecond);

}  // namespace
