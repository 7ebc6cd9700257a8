#pragma once
#include <string_view>

#include "pc/video/Framebuffer.h"

namespace vant {

// A strict rectangle: a point on an edge is outside, as every click test of the screens has it.
struct HitArea {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  constexpr bool contains(int x, int y) const { return x > x1 && x < x2 && y > y1 && y < y2; }
};

// A button: a DRAWVGA window without shadow and its caption. Raised it shows the caption in
// its own colour and the hot letter's box; pressed, the light and dark edge colours swap and
// the caption takes the former light colour.
struct Button {
  enum class Font {
    Pen8x8,  // TEXT8X8 at (captionX, captionY), moving by step
    Cells,   // PRINTXY cells, on the button's fill
  };
  struct HotBox {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0, colour = -1;  // colour -1: no box
  };

  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  int light = 15, dark = 8, fill = 7, outline = 0;
  std::string_view caption;
  int captionX = 0, captionY = 0;
  int captionColour = 0;
  HotBox hot{};
  Font font = Font::Pen8x8;
  int step = 8;

  void drawRaised(pc::Framebuffer& fb) const;
  void drawPressed(pc::Framebuffer& fb) const;
  // The caption alone, over what the window shows (screens that recolour it).
  void drawCaption(pc::Framebuffer& fb, int colour) const;
  constexpr HitArea area() const { return {x1, y1, x2, y2}; }
};

}  // namespace vant
