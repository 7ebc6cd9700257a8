// The opening banner of a fresh start, shown while the directory tree files are rebuilt.
#include "common/files/FolderLookup.h"
#include "common/files/FontImage.h"
#include "common/files/TreePicture.h"
#include "common/screen/DRAWVGA.h"
#include "common/screen/ScreenOps.h"
#include "common/screen/TextDraw.h"
#include "common/screen/WriteFailure.h"
#include "shell/Orvlmnu.h"

namespace vant::shell {

void Orvlmnu::openingBanner() {
  // A missing or short font file leaves the banner-font lines out; the rest still shows.
  const auto font = files::loadFontImage(files::findInFolder(pc_.currentDir(), "orvlfont.ifo"));
  // The font is loaded before the screen mode is switched. Only drawing with it depends on whether
  // loading succeeded.
  setGraphicsScreen(pc_);
  FONTINIT();
  pc::Framebuffer& f = fb();
  DRAWVGA(f, 10, 10, 630, 470, 1, 1, 8, 0, -1);
  DRAWVGA(f, 40, 130, 428, 300, 12, 8, 6, 14, 0);
  DRAWVGA(f, 70, 110, 570, 190, 15, 8, 7, 0, 0);
  line(f, 76, 223, 260, 227, 0, LineKind::FilledBox);
  line(f, 80, 225, 260, 225, 12, LineKind::Line);
  line(f, 76, 257, 260, 261, 0, LineKind::FilledBox);
  line(f, 80, 259, 260, 259, 12, LineKind::Line);
  DRAWVGA(f, 254, 214, 362, 270, 15, 8, 0, 12, 0);

  // Draws with the banner font, and does nothing when the font could not be loaded.
  const auto wide = [&](std::string_view text, int x, int y, int step, int colour) {
    if (!font) return;
    int px = x, py = y;
    TEXTWIDE(f, *font, text, px, py, step, 0, colour);
  };
  // Each banner-font line is drawn twice, one pixel lower the second time, which thickens the
  // strokes.
  wide("Orvaldex Software", 112, 120, 18, 0);
  wide("Orvaldex Software", 112, 121, 18, 8);
  wide("Menus for Linux", 112, 150, 18, 4);
  wide("Menus for Linux", 112, 151, 18, 4);
  wide("Orvaldex", 80, 228, 20, 15);
  wide("Orvaldex", 80, 229, 20, 15);
  wide("VANT", 270, 228, 20, 14);
  wide("VANT", 270, 229, 20, 14);
  int x = 374, y = 210;
  TEXTTALL(f, "(TM)", x, y, 10, 0, 0);
  wide("V2.0", 484, 231, 18, 2);
  wide("V2.0", 484, 232, 18, 2);

  constexpr struct {
    const char* text;
    int y;
    int colour;
  } kCredits[] = {
      {"The graphical menu system", 320, 7},  {"of the VGA era, rebuilt to", 350, 3},
      {"start the programs of your", 365, 3}, {"Linux machine.", 380, 3},
      {"Version 2.0 for Linux", 395, 2},
  };
  // All credit lines start at x = 280; each entry supplies its own y and colour.
  for (const auto& credit : kCredits) {
    x = 280, y = credit.y;
    TEXT8X14(f, credit.text, x, y, 10, 0, credit.colour);
  }
  x = 90, y = 436;
  TEXTTALL(f, "Updating Directory Tree File.   Please WAIT !!", x, y, 10, 0, 15);
  pc_.presentIfChanged();
}

void Orvlmnu::updateDirectoryTree() {
  // The tree program writes its listing first; writeTreePicture then builds its own file from it.
  runChild("ORVLTREE C:\\CDIRTREE.001");
  // Only the NotWritten result is reported; any other result goes on silently.
  if (files::writeTreePicture(pc_.currentDir()) == files::TreePictureResult::NotWritten) {
    showWriteFailure(pc_, "CDIRTREE.002");
  }
}

}  // namespace vant::shell
