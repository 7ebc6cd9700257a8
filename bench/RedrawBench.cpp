// A full-screen redraw beside a plain fill of the framebuffer's memory.
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>
#include <vector>

#include "common/screen/DRAWVGA.h"
#include "common/screen/TextDraw.h"
#include "pc/video/Framebuffer.h"

namespace {

using vant::pc::Framebuffer;

void BM_PlainFill(benchmark::State& state) {
  std::vector<std::uint8_t> memory(Framebuffer::kWidth * Framebuffer::kHeight);
  int colour = 0;
  for (auto _ : state) {
    std::memset(memory.data(), ++colour & 0x0F, memory.size());
    benchmark::DoNotOptimize(memory.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_PlainFill);

// 20 windows and 30 rows of 80 characters of text, as a busy menu screen has.
void BM_FullRedraw(benchmark::State& state) {
  Framebuffer fb;
  std::string text(80, ' ');
  for (int i = 0; i < 80; ++i) text[i] = static_cast<char>(32 + (i * 7) % 95);
  for (auto _ : state) {
    for (int w = 0; w < 20; ++w) {
      const int x = 10 + (w % 5) * 120, y = 10 + (w / 5) * 110;
      vant::DRAWVGA(fb, x, y, x + 100, y + 90, 15, 8, 7, 0, 0);
    }
    for (int row = 1; row <= 30; ++row) vant::PRINTRC(fb, text, row, 1, row % 16, 1);
    benchmark::DoNotOptimize(fb.pixels().data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_FullRedraw);

// A damaged page whose title runs to 10 MB, drawn as the page's heading and its titles row.
void BM_TenMegabyteTitle(benchmark::State& state) {
  Framebuffer fb;
  const std::string title(10'000'000, 'T');
  for (auto _ : state) {
    vant::PRINTXY(fb, title, 312, 70, 15, 0);
    int x = 312, y = 70;
    vant::TEXTTALL(fb, title, x, y, 8, 0, 15);
    benchmark::DoNotOptimize(fb.pixels().data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_TenMegabyteTitle);

}  // namespace
