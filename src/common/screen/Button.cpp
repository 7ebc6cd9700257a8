/*
 * Draws a button as a DRAWVGA window plus caption, where pressing swaps the edge colours; the
 * caption goes out as cells or through the 8x8 pen, as font says.
 */
#include "common/screen/Button.h"

#include "common/screen/DRAWVGA.h"
#include "common/screen/ScreenOps.h"
#include "common/screen/TextDraw.h"

namespace vant {

void Button::drawCaption(pc::Framebuffer& fb, int colour) const {
  if (font == Font::Cells) {
    PRINTXY(fb, caption, captionX, captionY, colour, fill);
    return;
  }
  // Copies, so whatever TEXT8X8 does with the position leaves the button's fields unchanged.
  int x = captionX, y = captionY;
  TEXT8X8(fb, caption, x, y, step, 0, colour);
}

void Button::drawRaised(pc::Framebuffer& fb) const {
  DRAWVGA(fb, x1, y1, x2, y2, light, dark, fill, outline, -1);
  drawCaption(fb, captionColour);
  if (hot.colour >= 0) line(fb, hot.x1, hot.y1, hot.x2, hot.y2, hot.colour, LineKind::FilledBox);
}

void Button::drawPressed(pc::Framebuffer& fb) const {
  DRAWVGA(fb, x1, y1, x2, y2, dark, light, fill, outline, -1);
  drawCaption(fb, light);
}

}  // namespace vant
