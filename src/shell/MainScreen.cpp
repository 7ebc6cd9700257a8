// The main screen of the menu: frame, panels, buttons, function-key bars, header and logo.
#include "common/files/FolderLookup.h"
#include "common/files/LogoFile.h"
#include "common/files/ModuleFile.h"
#include "common/machine/DosServices.h"
#include "common/screen/DRAWVGA.h"
#include "common/screen/HeaderLine.h"
#include "common/screen/ScreenOps.h"
#include "common/screen/TextDraw.h"
#include "shell/Orvlmnu.h"
#include "shell/ShellButtons.h"

namespace vant::shell {

// Redraws the whole main screen and resets the selection state, then hands over to the panel
// cycle. A missing install configuration ends the program.
Orvlmnu::Next Orvlmnu::buildMainScreen() {
  hidePointer();
  setGraphicsScreen(pc_);
  // Fills the whole screen before the frame is drawn, so nothing from the previous screen shows
  // between the panels.
  line(fb(), 0, 0, 640, 475, 1, LineKind::FilledBox);
  drawFrameAndPanels();
  // One look at the folder answers every "is this optional file there" of the build.
  const files::FolderListing here(pc_.currentDir());
  drawFunctionKeyLabels(here);
  drawHeaderDate(pc_);
  // Called after the header is redrawn, so the next clock poll does not rely on what it remembered
  // before the screen was cleared.
  clock_.forget();
  const auto config = files::readInstallConfig(pc_.currentDir());
  // The configuration is read after the frame is already drawn. A failure clears the screen and
  // ends with a fatal message instead of showing the logo.
  if (!config) {
    clearScreen(pc_);
    showFatal("Cant find CONFIG.IFO file !!");
    return Next::End;
  }
  config_ = *config;
  drawLogo(here);
  // Resets the row counter and the pointer placement, and puts the title list back at its first
  // entry, so every rebuild starts the panels fresh.
  rowCounter_ = 1;
  pointerPlaced_ = false;
  titlesFirst_ = 1;
  return Next::PanelCycle;
}

void Orvlmnu::drawFrameAndPanels() {
  pc::Framebuffer& f = fb();
  DRAWVGA(f, 9, 10, 625, 460, 11, 8, 9, 9, 0);
  DRAWVGA(f, 26, 21, 602, 44, 8, 11, 1, 1, -1);
  DRAWVGA(f, 26, 56, 280, 99, 7, 8, 0, 9, 1);
  int x = 50, y = 70;
  TEXTTALL(f, "Orvaldex", x, y, 9, 0, 15);
  x = 130, y = 70;
  TEXTTALL(f, "VANT", x, y, 9, 0, 14);
  x = 170, y = 70;
  TEXT8X8(f, "(tm)", x, y, 8, 0, 6);
  x = 220, y = 70;
  TEXTTALL(f, "V2.0", x, y, 9, 0, 3);
  DRAWVGA(f, 26, 100, 280, 333, 7, 8, 0, 9, 1);
  DRAWVGA(f, 26, 355, 280, 442, 7, 8, 0, 4, 1);
  DRAWVGA(f, 300, 56, 602, 99, 7, 8, 0, 9, 1);
  DRAWVGA(f, 300, 100, 602, 442, 7, 8, 0, 9, 1);
  button::kEsc.drawRaised(f);
  button::kSetup.drawRaised(f);
  DRAWVGA(f, 178, 115, 267, 150, 15, 8, 7, 4, -1);
  x = 188, y = 128;
  TEXT8X8(f, "Choice:   ", x, y, 8, 0, 0);
  // The panel fills in the captions of Titles and Edit Applications.
  DRAWVGA(f, 40, 151, 108, 186, 15, 8, 7, 1, -1);
  DRAWVGA(f, 109, 151, 267, 186, 15, 8, 7, 1, -1);
}

void Orvlmnu::drawFunctionKeyLabels(const files::FolderListing& here) {
  const std::string blank(20, ' ');
  // Every label starts as 20 spaces; a bar whose label is still exactly this blank is drawn
  // differently below.
  labels_.fill(blank);
  // F3 to F5 get their fixed label only when their optional program is in the folder.
  labels_[2] = here.hasFile("ORVLPHON.EXE") ? "Phone Book/Dialer   " : blank;
  labels_[3] = here.hasFile("ORVLSYST.EXE") ? "System Utilities    " : blank;
  labels_[4] = here.hasFile("ORVLUTIL.EXE") ? "DOS/Disk Utilities  " : blank;
  labels_[5] = "11 Digit Calculator ";
  labels_[6] = "System Information  ";
  labels_[7] = "Exit (Shell to DOS) ";
  for (int n = 1; n <= 8; ++n) {
    // A stored icon application for any key from F1 to F8 replaces that key's fixed label, F6 to
    // F8 included.
    if (!here.hasFile(files::moduleFileName(n))) continue;
    // A title longer than the editor's field would run off its bar.
    if (const auto app = files::readIconApp(pc_.currentDir(), n))
      labels_[n - 1] = app->title.substr(0, blank.size());
  }
  for (int n = 1; n <= 8; ++n) {
    const std::string& label = labels_[n - 1];
    DRAWBOXL(fb(), n + 12, label == blank ? 1 : 0, 15, 8, 7);
    int x = 50, y = 180 + 16 * n;
    TEXT8X8(fb(), "F" + std::to_string(n), x, y, 8, 0, 4);
    x = 67, y = 180 + 16 * n;
    TEXT8X8(fb(), ">- " + label, x, y, 8, 0, 0);
  }
}

void Orvlmnu::drawLogo(const files::FolderListing& here) {
  std::optional<files::LogoLines> own;
  if (here.hasFile(files::kLogoFile)) own = files::readLogo(pc_.currentDir());
  // The built-in logo is used when the folder has no logo file, or when reading it fails.
  const files::LogoLines logo = own.value_or(files::builtInLogo());
  constexpr int kRows[3] = {370, 390, 410};
  constexpr int kColours[3] = {12, 15, 3};
  for (int i = 0; i < 3; ++i) {
    int x = 52, y = kRows[i];
    TEXTTALL(fb(), logo[i], x, y, 9, 0, kColours[i]);
  }
}

}  // namespace vant::shell
