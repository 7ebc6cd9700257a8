#pragma once
#include "pc/video/Framebuffer.h"

namespace vant {

// A bevelled window: 3 pixels of light edge top and left, 4 of dark edge right and
// bottom, a filled interior, an inner outline and, unless shadow is -1, a drop shadow
// 6 pixels wide to the right and below.
void DRAWVGA(pc::Framebuffer& fb, int x1, int y1, int x2, int y2, int light, int dark, int fill,
             int outline, int shadow);

// A 16-pixel button bar on list row r (y from (r-1)*16 to r*16-1), raised when
// selected is 0 and pressed otherwise. The three differ only in their left and right edges.
void DRAWBOXA(pc::Framebuffer& fb, int r, int selected, int c1, int c2, int fill);
void DRAWBOXL(pc::Framebuffer& fb, int r, int selected, int c1, int c2, int fill);
void DRAWBOXR(pc::Framebuffer& fb, int r, int selected, int c1, int c2, int fill);

}  // namespace vant
