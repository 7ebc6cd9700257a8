/*
 * Declares the fixed buttons the main screen draws and presses. Esc and Setup.... touch at x
 * 84/85, Titles and Edit Applications touch on the band below at x 108/109, and PgUp and PgDn
 * touch at x 528/529 above the right panel. The last four leave light, dark and fill unset, so
 * they take the Button defaults.
 */
#pragma once
#include "common/screen/Button.h"

// The buttons of the main screen.
namespace vant::shell::button {

inline constexpr Button kEsc{.x1 = 40,
                             .y1 = 115,
                             .x2 = 84,
                             .y2 = 150,
                             .light = 12,
                             .dark = 8,
                             .fill = 4,
                             .outline = 0,
                             .caption = "Esc",
                             .captionX = 50,
                             .captionY = 128};
// Setup's hot box starts at x 95, the same column as its caption, so it sits under the caption's
// first letter; Esc has no hot box.
inline constexpr Button kSetup{.x1 = 85,
                               .y1 = 115,
                               .x2 = 177,
                               .y2 = 150,
                               .light = 11,
                               .dark = 8,
                               .fill = 3,
                               .outline = 0,
                               .caption = "Setup....",
                               .captionX = 95,
                               .captionY = 128,
                               .hot = {95, 136, 101, 138, 1}};
// drawTitlesPanel redraws this caption in colour 15 and fills the area 50..56 by 172..174, the
// same area as this hot box, in colour 15.
inline constexpr Button kTitles{.x1 = 40,
                                .y1 = 151,
                                .x2 = 108,
                                .y2 = 186,
                                .outline = 1,
                                .caption = "Titles",
                                .captionX = 50,
                                .captionY = 164,
                                .hot = {50, 172, 56, 174, 1}};
inline constexpr Button kEditApplications{.x1 = 109,
                                          .y1 = 151,
                                          .x2 = 267,
                                          .y2 = 186,
                                          .outline = 1,
                                          .caption = "Edit Applications",
                                          .captionX = 119,
                                          .captionY = 164,
                                          .hot = {119, 172, 125, 174, 1}};
// pageKey presses PgUp and PgDn; neither has a hot box or its own colours besides outline 7.
inline constexpr Button kPgUp{.x1 = 488,
                              .y1 = 68,
                              .x2 = 528,
                              .y2 = 87,
                              .outline = 7,
                              .caption = "PgUp",
                              .captionX = 492,
                              .captionY = 74};
inline constexpr Button kPgDn{.x1 = 529,
                              .y1 = 68,
                              .x2 = 569,
                              .y2 = 87,
                              .outline = 7,
                              .caption = "PgDn",
                              .captionX = 533,
                              .captionY = 74};

}  // namespace vant::shell::button
