/*
 * Shows and edits the install drive and directory kept in CONFIG.IFO. run reads the file once into
 * config_, then loops: it repaints the values and buttons and waits for C, S or Esc, each given by
 * key or click. Change edits the drive and then the directory in a loop that ends on Esc or a
 * click. Save first checks the drive with DRIVEVALID and writes only if it passes. Esc leaves
 * without writing, and every way out paints over the window.
 */
#include "setup/InstallPathScreen.h"

#include "common/forms/ChoiceWait.h"
#include "common/forms/FieldEdit.h"
#include "common/machine/DosServices.h"
#include "common/machine/Keys.h"
#include "common/screen/Button.h"
#include "common/screen/DRAWVGA.h"
#include "common/screen/ScreenOps.h"
#include "common/screen/TextDraw.h"
#include "pc/text/Ascii.h"

namespace vant::setup {
namespace {

// Width of the directory field on screen. Shorter directories are padded to it, so the field's old
// text is covered.
constexpr std::size_t kDirectoryWidth = 26;

constexpr Button kChange{.x1 = 200,
                         .y1 = 288,
                         .x2 = 270,
                         .y2 = 316,
                         .light = 15,
                         .dark = 8,
                         .fill = 7,
                         .outline = 4,
                         .caption = "Change",
                         .captionX = 211,
                         .captionY = 297,
                         .hot = {211, 306, 217, 307, 1}};
constexpr Button kSave{.x1 = 271,
                       .y1 = 288,
                       .x2 = 341,
                       .y2 = 316,
                       .light = 15,
                       .dark = 8,
                       .fill = 7,
                       .outline = 4,
                       .caption = "Save",
                       .captionX = 290,
                       .captionY = 297,
                       .hot = {290, 306, 296, 307, 1}};
constexpr Button kEsc{.x1 = 342,
                      .y1 = 288,
                      .x2 = 412,
                      .y2 = 316,
                      .light = 12,
                      .dark = 8,
                      .fill = 6,
                      .outline = 0,
                      .caption = "Esc",
                      .captionX = 367,
                      .captionY = 298};
constexpr Button kFinished{.x1 = 200,
                           .y1 = 288,
                           .x2 = 412,
                           .y2 = 316,
                           .light = 12,
                           .dark = 8,
                           .fill = 4,
                           .outline = 0,
                           .caption = "Press (Esc) When Finished.",
                           .captionX = 214,
                           .captionY = 299};

// Only the drive letter: "C:" shows as "C", and an empty drive shows as a single space so the cell
// is still drawn.
std::string driveText(const files::InstallConfig& config) {
  return config.installDrive.empty() ? " " : config.installDrive.substr(0, 1);
}

// Pads but never cuts, so a directory longer than 26 comes back whole. For example, "VANT" becomes
// "VANT" followed by 22 spaces.
std::string directoryText(const files::InstallConfig& config) {
  std::string text = config.installDirectory;
  if (text.size() < kDirectoryWidth) text.resize(kDirectoryWidth, ' ');
  return text;
}

}  // namespace

void InstallPathScreen::run() {
  pc::VirtualPc& pc = s_.pc;
  pc::Framebuffer& fb = s_.fb();
  s_.pointer.waitForRelease(pc);
  s_.showSelected('L');
  DRAWVGA(fb, 30, 210, 605, 347, 12, 8, 6, 14, 0);
  PRINTRC(fb, "Drive Orvaldex VANT is installed to:", 15, 7, 7, 6);
  PRINTRC(fb, "Directory Orvaldex VANT is installed in:", 17, 7, 7, 6);
  // The menu never starts setup without CONFIG.IFO; there is nothing to show or keep.
  std::optional<files::InstallConfig> config = files::readInstallConfig(s_.dir());
  // Nothing can be shown or saved, so the screen beeps, clears its window and returns at once.
  if (!config) {
    beep(pc);
    s_.paintOver(30, 135, 605, 360);
    return;
  }
  config_ = std::move(*config);
  // Clicks give the same letters the keyboard does, so waitForChoice returns one string for
  // either.
  const ClickKey clicks[] = {{{199, 288, 269, 318}, "C"},
                             {{269, 288, 340, 318}, "S"},
                             {{340, 288, 413, 318}, key::kEscKey}};
  for (;;) {
    // Redrawing the values and buttons on every pass also restores buttons left pressed by Change
    // or by a refused Save.
    s_.pointer.waitForRelease(pc);
    showValues();
    drawButtons();
    s_.pointer.show(pc);
    const std::string key =
        waitForChoice(pc, s_.pointer, clicks, {"C", "S", key::kEscKey}, &s_.clock);
    s_.pointer.waitForRelease(pc);
    s_.pointer.hide(pc);
    if (key == "C") {
      kChange.drawPressed(fb);
      change();
      continue;
    }
    if (key == "S") {
      // A drive the machine lacks would stop the menu at its next start.
      if (!DRIVEVALID(pc, config_.installDrive)) {
        // A refused Save beeps and stays on the screen with config_ unchanged, so the drive can
        // still be corrected with Change.
        beep(pc);
        continue;
      }
      kSave.drawPressed(fb);
      // A failed write only beeps. The screen still closes below.
      if (!files::writeInstallConfig(s_.dir(), config_)) beep(pc);
    } else {
      kEsc.drawPressed(fb);
    }
    s_.paintOver(30, 135, 605, 360);
    return;
  }
}

void InstallPathScreen::showValues() {
  PRINTRC(s_.fb(), driveText(config_), 15, 43, 7, 0);
  // The backslash goes at column 47, one column before the directory edit field at 48, so it sits
  // in front of the editable text.
  PRINTRC(s_.fb(), "\\" + directoryText(config_), 17, 47, 7, 0);
}

void InstallPathScreen::drawButtons() {
  pc::Framebuffer& fb = s_.fb();
  DRAWVGA(fb, 190, 278, 423, 326, 7, 8, 0, 9, 0);
  kChange.drawRaised(fb);
  kSave.drawRaised(fb);
  kEsc.drawRaised(fb);
}

void InstallPathScreen::change() {
  pc::VirtualPc& pc = s_.pc;
  // This one wide button covers all three buttons while editing runs.
  kFinished.drawRaised(s_.fb());
  s_.pointer.show(pc);
  const FieldExits exits{.up = true, .down = true, .enter = true, .esc = true};
  const FieldColours colours{.editBg = 0, .editFg = 7, .afterBg = 0, .afterFg = 7};
  for (;;) {
    std::string drive = driveText(config_);
    FieldExit exit = FieldExit::None;
    // Mask "@" gives a one-character field at row 15, column 43, the place where showValues prints
    // the drive letter.
    FieldEdit(pc, drive, "@", FieldCase::AsTyped, exit, exits, 15, 43, colours,
              {.quotedRecord = true, .clock = &s_.clock});
    // The colon is put back after every edit, so editing "C" stores "C:". This happens before the
    // Esc check, so the typed drive is kept even on Esc.
    config_.installDrive = drive + ":";
    // Only Esc or a click ends editing. Up, Down and Enter go on to the directory field.
    if (exit == FieldExit::Esc || exit == FieldExit::Click) break;
    std::string directory = directoryText(config_);
    FieldEdit(pc, directory, std::string(kDirectoryWidth, '@'), FieldCase::AsTyped, exit, exits, 17,
              48, colours, {.quotedRecord = true, .clock = &s_.clock});
    // A longer directory than the field shows keeps its hidden end.
    std::string kept = directory;
    if (config_.installDirectory.size() > kDirectoryWidth) {
      // For example, a stored directory of 30 characters gets its last 4 appended to the 26 that
      // were edited.
      kept += config_.installDirectory.substr(kDirectoryWidth);
    }
    // Trimming spaces removes the padding directoryText added, so a short directory is stored
    // without it.
    config_.installDirectory = std::string(ascii::trimmed(kept, " "));
    // Any exit other than Esc or a click loops back to the drive field.
    if (exit == FieldExit::Esc || exit == FieldExit::Click) break;
  }
  s_.pointer.hide(pc);
  kFinished.drawPressed(s_.fb());
}

}  // namespace vant::setup
