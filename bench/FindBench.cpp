// The find box's filter on a full menu: 40 pages of 20 titled lines, one key's worth of work.
#include <benchmark/benchmark.h>

#include "shell/TitleFilter.h"

namespace {

void BM_FindFilter800Lines(benchmark::State& state) {
  const char* const kWords[] = {"Editor", "Terminal", "Browser", "Mail",    "Office",
                                "Player", "Viewer",   "Manager", "Monitor", "Calculator"};
  std::vector<vant::shell::FoundLine> lines;
  for (int page = 1; page <= 40; ++page) {
    for (int line = 1; line <= 20; ++line) {
      lines.push_back({page, line,
                       std::string(kWords[(page + line) % 10]) + " " + kWords[line % 10] + " " +
                           std::to_string(page * 100 + line)});
    }
  }
  vant::shell::TitleFilter filter(std::move(lines));
  const char* const kQueries[] = {"e", "ed", "edi", "edit mon", "xyz", "tml"};
  std::size_t q = 0;
  for (auto _ : state) {
    // Each iteration runs one query, taking the six in turn. The result's size is kept so the
    // filter call cannot be optimised away.
    benchmark::DoNotOptimize(filter.filter(kQueries[q++ % 6]).size());
  }
}
BENCHMARK(BM_FindFilter800Lines)->Unit(benchmark::kMicrosecond);

}  // namespace
