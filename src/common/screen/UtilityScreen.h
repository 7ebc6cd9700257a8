#pragma once
#include <string_view>

#include "common/screen/Button.h"
#include "pc/video/Framebuffer.h"

namespace vant {

// The look that setup and the applications editor share: a blue backdrop with the program's
// name plate at its foot, and the options panel under a title box with the Esc button.

inline constexpr Button kUtilityEsc{.x1 = 122,
                                    .y1 = 80,
                                    .x2 = 166,
                                    .y2 = 113,
                                    .light = 12,
                                    .dark = 8,
                                    .fill = 4,
                                    .outline = 0,
                                    .caption = "Esc",
                                    .captionX = 132,
                                    .captionY = 93};
// Where a click means Esc: one pixel wider than the button on every side but the top.
inline constexpr HitArea kUtilityEscClick{121, 80, 166, 114};

void drawUtilityBackdrop(pc::Framebuffer& fb, std::string_view programName);
// The title box with Esc raised, and an empty options panel reaching down to panelBottom.
void drawOptionsFrame(pc::Framebuffer& fb, int panelBottom);

}  // namespace vant
