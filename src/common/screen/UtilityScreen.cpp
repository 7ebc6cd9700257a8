/*
 * Paints the shared setup look. drawUtilityBackdrop fills the blue backdrop and the name plate at
 * its foot. drawOptionsFrame draws the title box with its raised Esc button over an empty options
 * panel whose bottom the caller chooses.
 */
#include "common/screen/UtilityScreen.h"

#include "common/screen/DRAWVGA.h"
#include "common/screen/ScreenOps.h"
#include "common/screen/TextDraw.h"

namespace vant {

void drawUtilityBackdrop(pc::Framebuffer& fb, std::string_view programName) {
  line(fb, 20, 50, 614, 450, 9, LineKind::FilledBox);
  DRAWVGA(fb, 40, 390, 590, 430, 7, 8, 0, 12, 1);
  PRINTXY(fb, "Orvaldex", 90, 402, 15, 0);
  PRINTXY(fb, "VANT", 160, 402, 14, 0);
  // The pen moves 8 pixels per character, so "(tm)" covers x 200..231.
  int x = 200, y = 402;
  TEXT8X8(fb, "(tm)", x, y, 8, 0, 6);
  PRINTXY(fb, "V2.0", 240, 402, 7, 0);
  PRINTXY(fb, programName, 300, 402, 3, 0);
}

void drawOptionsFrame(pc::Framebuffer& fb, int panelBottom) {
  DRAWVGA(fb, 110, 66, 520, 126, 7, 8, 0, 9, 1);
  kUtilityEsc.drawRaised(fb);
  int x = 210, y = 88;
  TEXTTALL(fb, "Select from Options Below", x, y, 10, 0, 11);
  // The panel always starts at y 147. Its bottom varies with how many options the caller lists.
  DRAWVGA(fb, 110, 147, 520, panelBottom, 7, 8, 0, 9, 1);
}

}  // namespace vant
