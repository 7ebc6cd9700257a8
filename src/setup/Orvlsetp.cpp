/*
 * Runs the setup program's main menu. run draws the backdrop and the option bars, then loops on
 * chooseOption, which redraws the bars and waits for a letter A to M or Esc. Each letter goes to
 * dispatch, which opens that option's screen over the menu. All screens share session_, so the
 * pointer, header clock and framebuffer carry across them.
 */
#include "setup/Orvlsetp.h"

#include <array>

#include "common/forms/ChoiceWait.h"
#include "common/machine/CommandTail.h"
#include "common/machine/Keys.h"
#include "common/machine/MouseOps.h"
#include "common/machine/TimeTexts.h"
#include "common/screen/Button.h"
#include "common/screen/DRAWVGA.h"
#include "common/screen/ScreenOps.h"
#include "common/screen/TextDraw.h"
#include "common/screen/UtilityScreen.h"
#include "setup/InstallPathScreen.h"
#include "setup/LogViewer.h"
#include "setup/LogoEditor.h"
#include "setup/MasterPasswordEditor.h"
#include "setup/TimedAppEditor.h"
#include "setup/YesNoScreen.h"

namespace vant::setup {
namespace {

constexpr std::array<std::string_view, kOptionCount> kLetters{"A", "B", "C", "D", "E", "F", "G",
                                                              "H", "I", "J", "K", "L", "M"};

}  // namespace

int Orvlsetp::run(std::string_view commandTail) {
  // Without the menu's command tail nothing is drawn and the program ends at once with 0.
  if (!startedByMenu(session_.pc, commandTail)) return 0;
  pc::VirtualPc& pc = session_.pc;
  setGraphicsScreen(pc);
  drawTitleFrame();
  drawOptionsPanel();
  longDate_ = longDate(dateText(pc));
  session_.pointer.reset(pc);
  for (;;) {
    const std::optional<char> letter = chooseOption();
    session_.pointer.hide(pc);
    if (!letter) break;
    dispatch(*letter);
  }
  kUtilityEsc.drawPressed(session_.fb());
  pc.presentIfChanged();
  return 0;
}

void Orvlsetp::drawTitleFrame() {
  drawUtilityBackdrop(session_.fb(), "Setup and Configuration Utility");
}

void Orvlsetp::drawOptionsPanel() {
  drawOptionsFrame(session_.fb(), 378);
}

void Orvlsetp::drawOptions() {
  pc::Framebuffer& fb = session_.fb();
  PRINTXY(fb, "Date: ", 235, 24, 15, 1);
  PRINTXY(fb, longDate_, 280, 24, 7, 1);
  PRINTXY(fb, "Time: ", 66, 24, 15, 1);
  // Each bar is redrawn raised with its letter in colour 4, which undoes showSelected's sunken
  // white look on the option just run.
  for (char letter = 'A'; letter < 'A' + kOptionCount; ++letter) {
    DRAWBOXA(fb, optionBar(letter), 0, 15, 8, 7);
    int x = 130, y = optionTextY(letter);
    TEXT8X8(fb, std::string(1, letter), x, y, 8, 0, 4);
    x = 140, y = optionTextY(letter);
    TEXT8X8(fb, optionText(letter), x, y, 8, 0, 0);
  }
  session_.clock.forget();
  session_.clock.poll(session_.pc);
}

std::optional<char> Orvlsetp::chooseOption() {
  drawOptions();
  pc::VirtualPc& pc = session_.pc;
  session_.pointer.show(pc);
  std::array<ClickKey, kOptionCount + 1> clicks{};
  clicks[0] = {kUtilityEscClick, key::kEscKey};
  for (int k = 1; k <= kOptionCount; ++k) {
    // Bar k covers y 144+16k to 160+16k, so A's target runs from 160 to 176, around its text at y
    // 164.
    clicks[static_cast<std::size_t>(k)] = {{121, 144 + 16 * k, 508, 160 + 16 * k},
                                           kLetters[static_cast<std::size_t>(k - 1)]};
  }
  for (;;) {
    const std::string key = pollChoice(pc, session_.pointer, clicks, &session_.clock);
    if (key == key::kEscKey) return std::nullopt;
    if (key.size() == 1 && key[0] >= 'A' && key[0] < 'A' + kOptionCount) return key[0];
  }
}

// Only A, B, C, H, J, L and M repaint the options panel; the others come back to chooseOption,
// which redraws only the date, time and bars.
void Orvlsetp::dispatch(char letter) {
  switch (letter) {
    case 'A':
    case 'B':
    case 'C':
      YesNoScreen(session_, letter).run();
      drawOptionsPanel();
      return;
    case 'D':
    case 'E':
    case 'F':
    case 'I':
    case 'K':
      YesNoScreen(session_, letter).run();
      return;
    case 'G':
      LogoEditor(session_).run();
      return;
    case 'H':
      MasterPasswordEditor(session_).run();
      // H's area from 80,66 to 550,376 is cleared to the backdrop's light blue before the panel
      // goes back over it.
      session_.paintOver(80, 66, 550, 376);
      drawOptionsPanel();
      return;
    case 'J':
      LogViewer(session_).run();
      drawOptionsPanel();
      return;
    case 'L':
      InstallPathScreen(session_).run();
      drawOptionsPanel();
      return;
    case 'M':
      session_.showSelected('M');
      TimedAppEditor(session_).run();
      // The timed application screen spans x 25 to 602, wider than the panel, so the title frame
      // is redrawn too.
      drawTitleFrame();
      drawOptionsPanel();
      session_.pointer.waitForRelease(session_.pc);
      return;
    default:
      return;
  }
}

}  // namespace vant::setup
