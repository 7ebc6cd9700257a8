#pragma once
#include <cstdint>
#include <deque>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "pc/Backend.h"
#include "pc/VirtualPc.h"
#include "pc/time/Clock.h"
#include "pc/video/Framebuffer.h"
#include "pc/video/RomFonts.h"

namespace vant::testing {

// A backend with no window: keys queued here reach the ring one poll at a time, as typing
// would, and nothing sleeps.
class FakeBackend final : public pc::Backend {
 public:
  explicit FakeBackend(bool mouse = true) : mouse_(mouse) {}

  bool hasMouse() const override { return mouse_; }
  void pump(pc::VirtualPc& pc, pc::PollKind) override {
    if (!typed_.empty() && pc.keyboard().empty()) {
      pc.keyboard().push(typed_.front());
      typed_.pop_front();
    }
  }
  void idle(pc::VirtualPc&, std::chrono::nanoseconds) override {}
  void present(const pc::VirtualPc&) override {}
  void beep() override {}

  void type(std::string key) { typed_.push_back(std::move(key)); }

 private:
  bool mouse_;
  std::deque<std::string> typed_;
};

// A machine on a virtual clock; the backend stays reachable for typing.
struct TestMachine {
  explicit TestMachine(const pc::DateTime& start = pc::DateTime{1991, 6, 15, 12, 0, 0, 0},
                       bool mouse = true)
      : backend(new FakeBackend(mouse)),
        pc(std::unique_ptr<pc::Backend>(backend), pc::Clock::startingAt(start),
           std::filesystem::temp_directory_path()) {}

  pc::Framebuffer& fb() { return pc.video().framebuffer(); }

  FakeBackend* backend;  // owned by pc
  pc::VirtualPc pc;
};

// Reads n 8 x 16 cells back from (x, y), each against the adapter font with the given
// ink and paper colours: '?' for a cell that is not exactly one glyph in those colours.
inline std::string textAt(const pc::Framebuffer& fb, int x, int y, int n, int ink, int paper) {
  const pc::GlyphSet& font = pc::rom8x16();
  std::string out;
  for (int i = 0; i < n; ++i) {
    char found = '?';
    // Printable ASCII first, so a blank cell reads as ' ' rather than code 0.
    for (int k = 0; k < 256 && found == '?'; ++k) {
      const int code = (k + 32) % 256;
      const auto glyph = font.glyph(static_cast<std::uint8_t>(code));
      bool same = true;
      for (int r = 0; r < 16 && same; ++r) {
        for (int b = 0; b < 8 && same; ++b) {
          const int want = (glyph[r] & (0x80 >> b)) ? ink : paper;
          same = fb.pixel(x + 8 * i + b, y + r) == want;
        }
      }
      if (same) found = static_cast<char>(code);
    }
    out += found;
  }
  return out;
}

// Pixels of colour c in the rectangle, corners included.
inline int countColour(const pc::Framebuffer& fb, int x1, int y1, int x2, int y2, int c) {
  int n = 0;
  for (int y = y1; y <= y2; ++y) {
    for (int x = x1; x <= x2; ++x) n += fb.pixel(x, y) == c;
  }
  return n;
}

}  // namespace vant::testing
