#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "pc/video/Video.h"

namespace vant::pc {

// What the display shows, as colour indices 0-15: the graphics screen (640 x 480) or the
// text screen drawn with the 8 x 16 font (640 x 400).
struct ScreenImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;
};
// Snapshots show blinking text steady; the window shows it in turn with its absence.
ScreenImage captureScreen(const Video& video);
enum class BlinkPhase { Shown, Hidden };
// Code page 437 from the 8 x 16 font, every other character from Unifont (a double-width one
// over its two cells; one the font lacks as '?'). Returns true when some cell blinks, so the
// picture changes with the phase.
bool renderTextScreen(const TextScreen& text, const UnifontPages& unicodeFont, ScreenImage& out,
                      BlinkPhase phase = BlinkPhase::Shown);

// The screen as text, one line per row, code page 437. On the graphics screen each of the
// 30 x 80 cells is read back against the 8 x 16 font: a cell of one colour is a blank, a
// cell that holds no whole glyph in two colours is '?'. Trailing blanks are dropped.
std::vector<std::string> readScreenText(const Video& video);
// The same as UTF-8, where the text screen shows every character it holds (a double-width
// one once, for its two cells).
std::vector<std::string> readScreenUtf8(const Video& video);

}  // namespace vant::pc
