/*
 * Asks one Yes/No question for a setup option letter and then writes, rewrites or deletes the
 * matching file in the session directory. ask draws the letter's dialog from the kQuestions table
 * and waits for Y or N, typed or clicked. run then hands the answer to protect, blanking or
 * openingScreen, or makes the file call itself. ask always runs before anything is written, and
 * each failed write or delete ends in a beep.
 */
#include "setup/YesNoScreen.h"

#include <algorithm>
#include <array>
#include <string>

#include "common/files/ConfigFile.h"
#include "common/files/MasterFile.h"
#include "common/files/ModeFile.h"
#include "common/files/NumericValue.h"
#include "common/files/StoredPasswordFile.h"
#include "common/files/SwitchFile.h"
#include "common/files/TimeFile.h"
#include "common/forms/ChoiceWait.h"
#include "common/forms/FieldEdit.h"
#include "common/forms/PasswordDialogs.h"
#include "common/screen/DRAWVGA.h"
#include "common/screen/ScreenOps.h"
#include "common/screen/TextDraw.h"
#include "pc/text/Ascii.h"

namespace vant::setup {
namespace {

// One row per option letter: the dialog frame, where its text and the bright Y and N go, and the
// click areas that stand for Y and N.
struct Question {
  char letter;
  int x1, y1, x2, y2;  // the dialog window
  std::string_view text;
  int textX, textY;
  int yesX, yesY, noX, noY;
  HitArea yes, no;
};

// questionOf dereferences what it finds here without a check, so every letter a YesNoScreen is
// built with needs a row.
constexpr std::array<Question, 8> kQuestions{{
    {'A',
     125,
     205,
     495,
     250,
     "Password Protect (Esc) Exit (Yes/No) ?",
     150,
     220,
     381,
     220,
     413,
     220,
     {376, 220, 407, 233},
     {409, 220, 435, 233}},
    {'B',
     125,
     205,
     495,
     250,
     "Password Protect Setup Module (Yes/No) ?",
     140,
     220,
     387,
     220,
     419,
     220,
     {381, 220, 413, 233},
     {414, 220, 441, 233}},
    {'C',
     115,
     205,
     505,
     250,
     "Password Protect Edit Applications (Yes/No) ?",
     130,
     220,
     417,
     220,
     449,
     220,
     {411, 220, 444, 233},
     {445, 220, 471, 233}},
    {'D',
     145,
     205,
     480,
     250,
     "Update Tree File at Startup (Yes/No) ?",
     160,
     220,
     391,
     220,
     423,
     220,
     {388, 222, 416, 233},
     {421, 222, 441, 233}},
    {'E',
     130,
     215,
     495,
     287,
     "Set For Screen Blanking  (Yes/No) ?",
     172,
     230,
     379,
     230,
     411,
     230,
     {377, 231, 403, 241},
     {409, 231, 429, 241}},
    {'F',
     130,
     235,
     495,
     307,
     "List Page Titles on Startup  (Yes/No) ?",
     154,
     250,
     393,
     250,
     425,
     250,
     {389, 250, 418, 264},
     {422, 250, 442, 264}},
    {'I',
     134,
     205,
     487,
     250,
     "Delete Function Key Passwords (Yes/No) ?",
     150,
     220,
     397,
     220,
     429,
     220,
     {393, 222, 422, 233},
     {426, 222, 446, 233}},
    {'K',
     134,
     205,
     487,
     250,
     "Delete Passwords Log File (Yes/No) ?",
     168,
     220,
     384,
     220,
     416,
     220,
     {381, 222, 408, 233},
     {413, 222, 432, 233}},
}};

const Question& questionOf(char letter) {
  return *std::find_if(kQuestions.begin(), kQuestions.end(),
                       [letter](const Question& q) { return q.letter == letter; });
}

// Only A and B have their own action; every other letter, in practice C, maps to the editor.
files::ProtectedAction actionOf(char letter) {
  if (letter == 'A') return files::ProtectedAction::DosExit;
  if (letter == 'B') return files::ProtectedAction::Setup;
  return files::ProtectedAction::Editor;
}

// Strips the surrounding spaces before the text is parsed or stored, such as the padding blanking
// adds to fill its three-character field.
std::string trimmed(std::string_view text) {
  return std::string(ascii::trimmed(text, " "));
}

}  // namespace

void YesNoScreen::run() {
  const bool yes = ask();
  const std::filesystem::path dir = s_.dir();
  // Starts true, so an unknown letter or an answer that needs no file work never beeps.
  bool done = true;
  switch (letter_) {
    case 'A':
    case 'B':
    case 'C':
      protect(yes);
      return;
    case 'D':
      // Yes removes the no-tree file so the tree is updated at startup. No writes that switch file
      // instead.
      done = yes ? files::deleteIfPresent(dir, files::kNoTreeFile) : files::writeNoTreeSwitch(dir);
      break;
    case 'E':
      blanking(yes);
      return;
    case 'F':
      openingScreen(yes);
      return;
    case 'I':
      // A No answer leaves the master list alone and counts as done. Only a failed delete after
      // Yes beeps.
      done = !yes || files::deleteMasterList(dir);
      break;
    case 'K':
      done = !yes || files::deleteMasterLog(dir);
      break;
    default:
      break;
  }
  if (!done) beep(s_.pc);
}

bool YesNoScreen::ask() {
  const Question& q = questionOf(letter_);
  pc::Framebuffer& fb = s_.fb();
  // Highlights the option on the menu before the dialog is drawn over the screen.
  s_.showSelected(letter_);
  DRAWVGA(fb, q.x1, q.y1, q.x2, q.y2, 12, 8, 6, 14, 0);
  PRINTXY(fb, q.text, q.textX, q.textY, 7, 6);
  // Y and N are drawn in colour 15 over the question's colour 7, so the two answer letters stand
  // out.
  PRINTXY(fb, "Y", q.yesX, q.yesY, 15, 6);
  PRINTXY(fb, "N", q.noX, q.noY, 15, 6);
  s_.pointer.show(s_.pc);
  const ClickKey clicks[] = {{q.yes, "Y"}, {q.no, "N"}};
  // Returns only "Y" or "N", whether the answer was typed or clicked.
  const std::string answer = waitForChoice(s_.pc, s_.pointer, clicks, {"Y", "N"}, &s_.clock);
  s_.pointer.hide(s_.pc);
  // Waits for the button to come up, so the click that answered is not taken again by the next
  // screen.
  s_.pointer.waitForRelease(s_.pc);
  return answer == "Y";
}

void YesNoScreen::protect(bool yes) {
  const files::ProtectedAction action = actionOf(letter_);
  // No removes this action's stored password file. A failed delete beeps, and nothing else
  // happens.
  if (!yes) {
    if (!files::deleteStoredPassword(s_.dir(), action)) beep(s_.pc);
    return;
  }
  StoredPassword stored;
  // Fills stored with the check number and password text the user enters.
  PasswordEntry(s_.pc, s_.pointer, stored.checkNumber, stored.text);
  s_.pointer.hide(s_.pc);
  if (!files::writeStoredPassword(s_.dir(), action, stored)) beep(s_.pc);
  // Paints over the area used while the password was entered, whether or not the write succeeded.
  s_.paintOver(95, 285, 545, 339);
}

void YesNoScreen::blanking(bool yes) {
  std::optional<files::InstallConfig> config = files::readInstallConfig(s_.dir());
  // The menu never starts setup without CONFIG.IFO; inventing one here would point the menu
  // at a made-up installation.
  if (!config) {
    beep(s_.pc);
    return;
  }
  // Set to "NO" first, so a No answer writes the config with blanking switched off.
  config->blankingSwitch = "NO";
  if (yes) {
    config->blankingSwitch = "YES";
    PRINTXY(s_.fb(), "Time in Seconds before screen blanking:", 144, 256, 7, 6);
    std::string text = std::to_string(files::readBlankingDelay(s_.dir()));
    // Pads or cuts the current delay to the three characters of the "999" field, so an old delay
    // of 5 becomes "5" plus two spaces.
    text.resize(3, ' ');
    FieldExit exit = FieldExit::None;
    FieldEdit(s_.pc, text, "999", FieldCase::AsTyped, exit, {.enter = true, .esc = true}, 17, 58,
              {.editBg = 0, .editFg = 7, .afterBg = 0, .afterFg = 7}, {.clock = &s_.clock});
    const double seconds = files::numericValue(trimmed(text));
    // Anything below one second is stored as 1. For example, a typed "0" is written as 1.
    if (!files::writeBlankingDelay(s_.dir(), seconds < 1 ? 1 : seconds)) beep(s_.pc);
    s_.pointer.waitForRelease(s_.pc);
  }
  // The config is written after the delay in both cases, keeping the switch and the delay file in
  // step.
  if (!files::writeInstallConfig(s_.dir(), *config)) beep(s_.pc);
}

void YesNoScreen::openingScreen(bool yes) {
  if (yes) {
    // Yes, meaning list the page titles, removes the opening page file so no page is forced at
    // startup.
    if (!files::deleteOpeningPage(s_.dir())) beep(s_.pc);
    return;
  }
  PRINTXY(s_.fb(), "Page Number to Startup With (1 to 40):", 152, 274, 7, 6);
  // The field starts at page 1.
  std::string text = "1";
  FieldExit exit = FieldExit::None;
  FieldEdit(s_.pc, text, "49", FieldCase::AsTyped, exit, {.enter = true, .esc = true}, 18, 58,
            {.editBg = 0, .editFg = 7, .afterBg = 0, .afterFg = 7}, {.clock = &s_.clock});
  s_.pointer.waitForRelease(s_.pc);
  // Outside 1 to 40 the writer leaves an existing file as it was.
  files::writeOpeningPage(s_.dir(), trimmed(text));
}

}  // namespace vant::setup
