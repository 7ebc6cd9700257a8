#pragma once
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "pc/VirtualPc.h"

namespace vant {

// The elementary screen operations the programs build every screen from.

void setGraphicsScreen(pc::VirtualPc& pc);  // cleared to colour 0, cursor to row 1, column 1
void setTextScreen(pc::VirtualPc& pc);
void clearScreen(pc::VirtualPc& pc);
void textColour(pc::VirtualPc& pc, int fg, int bg = -1);
void textPosition(pc::VirtualPc& pc, int row, int column = 1);
enum class LineEnd { No, Yes };
void print(pc::VirtualPc& pc, std::string_view text, LineEnd end = LineEnd::Yes);
void beep(pc::VirtualPc& pc);

enum class LineKind { Line = 0, Box = 1, FilledBox = 2 };
// Both corner points included.
void line(pc::Framebuffer& fb, int x1, int y1, int x2, int y2, int colour, LineKind kind);

// A saved rectangle of the graphics screen; restoring consumes it.
struct SavedRect {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;
};
SavedRect saveRect(const pc::Framebuffer& fb, int x1, int y1, int x2, int y2);
void restoreRect(pc::Framebuffer& fb, int x, int y, SavedRect&& saved);

}  // namespace vant
