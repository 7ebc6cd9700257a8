// Drawing a full text screen: PC characters beside Unifont text (CJK and Cyrillic), and what
// the Unifont pages a screen needs add to memory.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <string>

#include "pc/terminal/VtermTextScreen.h"
#include "pc/video/ScreenImage.h"
#include "pc/video/UnifontPages.h"

namespace {

using namespace vant::pc;

long peakKilobytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

// 25 rows of 80 columns in colour, from a row pattern of UTF-8 text.
void fill(VtermTextScreen& screen, const std::string& row) {
  screen.writeTerminalBytes("\x1b[H");
  for (int r = 0; r < TextScreen::kRows; ++r) {
    screen.writeTerminalBytes("\x1b[" + std::to_string(r + 1) + ";1H\x1b[3" +
                              std::to_string(r % 8) + "m" + row);
  }
}

void drawLoop(benchmark::State& state, const std::string& row) {
  VtermTextScreen screen;
  fill(screen, row);
  ScreenImage image;
  renderTextScreen(screen, UnifontPages("/nonexistent"), image);  // the picture's own memory
  const long before = peakKilobytes();
  const UnifontPages font;
  renderTextScreen(screen, font, image);  // the pages load here, once
  state.counters["peak_rise_kB"] = static_cast<double>(peakKilobytes() - before);
  state.counters["font_kB"] = static_cast<double>(font.bytesHeld()) / 1024.0;
  state.counters["pages"] = static_cast<double>(font.pagesLoaded());
  for (auto _ : state) {
    renderTextScreen(screen, font, image);
    benchmark::DoNotOptimize(image.pixels.data());
    benchmark::ClobberMemory();
  }
}

void BM_TextScreenPcCharacters(benchmark::State& state) {
  std::string row;
  for (int i = 0; i < 80; ++i) row += static_cast<char>('A' + i % 26);
  drawLoop(state, row);
}
BENCHMARK(BM_TextScreenPcCharacters);

void BM_TextScreenUnifont(benchmark::State& state) {
  // 20 CJK characters (40 cells) and 40 Cyrillic letters a row.
  std::string row;
  for (int i = 0; i < 20; ++i) row += i % 2 ? "\xE6\x97\xA5" : "\xE8\xAA\x9E";  // 日 語
  for (int i = 0; i < 40; ++i) row += i % 2 ? "\xD0\x96" : "\xD1\x8F";          // Ж я
  drawLoop(state, row);
}
BENCHMARK(BM_TextScreenUnifont);

// The worst case: every page of the plane drawn at some time. Reports the time to load a
// page and the memory all of them hold.
void BM_UnifontEveryPage(benchmark::State& state) {
  std::size_t held = 0, pages = 0;
  for (auto _ : state) {
    const UnifontPages font;
    for (char32_t page = 0; page < 256; ++page) benchmark::DoNotOptimize(font.glyph(page << 8));
    held = font.bytesHeld();
    pages = font.pagesLoaded();
  }
  state.counters["font_kB"] = static_cast<double>(held) / 1024.0;
  state.counters["pages"] = static_cast<double>(pages);
}
BENCHMARK(BM_UnifontEveryPage)->Unit(benchmark::kMillisecond);

}  // namespace
