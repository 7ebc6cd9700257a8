/*
 * Draws bevelled windows and 16-pixel list bars out of ScreenOps lines and boxes. Each edge is a
 * stack of lines, each inset one pixel from the last, so the light and dark sides meet on a
 * diagonal at the corners.
 */
#include "common/screen/DRAWVGA.h"

#include "common/screen/ScreenOps.h"

namespace vant {

void DRAWVGA(pc::Framebuffer& fb, int x1, int y1, int x2, int y2, int light, int dark, int fill,
             int outline, int shadow) {
  const auto straight = [&](int ax, int ay, int bx, int by, int colour) {
    line(fb, ax, ay, bx, by, colour, LineKind::Line);
  };
  // Light lines come first and dark ones after, so the dark right and bottom edges overwrite the
  // corner pixels they share.
  straight(x1, y1, x2, y1, light);
  straight(x1 + 1, y1 + 1, x2 - 1, y1 + 1, light);
  straight(x1 + 2, y1 + 2, x2 - 2, y1 + 2, light);

  straight(x1, y1 + 1, x1, y2, light);
  straight(x1 + 1, y1 + 2, x1 + 1, y2 - 1, light);
  straight(x1 + 2, y1 + 3, x1 + 2, y2 - 2, light);

  straight(x2, y1, x2, y2, dark);
  straight(x2 - 1, y1 + 1, x2 - 1, y2 - 1, dark);
  straight(x2 - 2, y1 + 2, x2 - 2, y2 - 2, dark);
  straight(x2 - 3, y1 + 3, x2 - 3, y2 - 3, dark);

  straight(x1, y2, x2, y2, dark);
  straight(x1 + 1, y2 - 1, x2 - 1, y2 - 1, dark);
  straight(x1 + 2, y2 - 2, x2 - 2, y2 - 2, dark);
  straight(x1 + 3, y2 - 3, x2 - 3, y2 - 3, dark);

  // The fill starts inside the three light lines and stops inside the four dark ones: for x1 = 0
  // and x2 = 100 it covers 3 to 96.
  line(fb, x1 + 3, y1 + 3, x2 - 4, y2 - 4, fill, LineKind::FilledBox);
  line(fb, x1 + 6, y1 + 6, x2 - 7, y2 - 7, outline, LineKind::Box);

  if (shadow != -1) {
    // The shadow starts 6 pixels below the top and 6 right of the left corner, leaving those
    // corners uncovered.
    line(fb, x2 + 1, y1 + 6, x2 + 6, y2, shadow, LineKind::FilledBox);
    line(fb, x1 + 6, y2 + 1, x2 + 6, y2 + 6, shadow, LineKind::FilledBox);
  }
}

namespace {

void drawBar(pc::Framebuffer& fb, int xl, int xr, int r, int selected, int c1, int c2, int fill) {
  const int y1 = (r - 1) * 16;
  const int y2 = r * 16;
  const bool raised = selected == 0;
  const auto straight = [&](int ax, int ay, int bx, int by, int colour) {
    line(fb, ax, ay, bx, by, colour, LineKind::Line);
  };
  // Raised, the top and left edges take c1 and the right and bottom c2; pressed, only the top line
  // shows, in c2, and the others take the fill.
  straight(xl, y1, xr, y1, raised ? c1 : c2);
  straight(xl, y1 + 1, xl, y2 - 1, raised ? c1 : fill);
  straight(xr, y1 + 1, xr, y2 - 1, raised ? c2 : fill);
  straight(xr - 1, y1 + 1, xr - 1, y2 - 1, raised ? c2 : fill);
  straight(xl, y2 - 1, xr, y2 - 1, raised ? c2 : fill);
  straight(xl, y2 - 2, xr, y2 - 2, raised ? c2 : fill);
  line(fb, xl + 1, y1 + 1, xr - 2, y2 - 3, fill, LineKind::FilledBox);
}

}  // namespace

void DRAWBOXA(pc::Framebuffer& fb, int r, int selected, int c1, int c2, int fill) {
  drawBar(fb, 122, 506, r, selected, c1, c2, fill);
}
void DRAWBOXL(pc::Framebuffer& fb, int r, int selected, int c1, int c2, int fill) {
  drawBar(fb, 40, 267, r, selected, c1, c2, fill);
}
void DRAWBOXR(pc::Framebuffer& fb, int r, int selected, int c1, int c2, int fill) {
  drawBar(fb, 312, 588, r, selected, c1, c2, fill);
}

}  // namespace vant
