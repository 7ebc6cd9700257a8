/*
 * Runs the applications list editor for the page named in the menu's hand-over. It returns at once
 * unless started by the menu, then reads the hand-over, loads the page or creates it through the
 * new-page dialog, and either edits the one line the hand-over names or loops over the options
 * menu. chooseOption maps a click in one of the seven bands, or a letter A to G, to an Option.
 * dispatch runs that option through LineEditor, PageListing, the PageOptions functions or
 * PagePrinter, which all share the EditorSession's page, pointer and clock. The loop ends on Esc
 * or after a successful page deletion.
 */
#include "editor/Orvledit.h"

#include "common/files/EditHandOver.h"
#include "common/forms/ChoiceWait.h"
#include "common/forms/FieldEdit.h"
#include "common/machine/CommandTail.h"
#include "common/machine/Keys.h"
#include "common/machine/TimeTexts.h"
#include "common/screen/Button.h"
#include "common/screen/DRAWVGA.h"
#include "common/screen/ScreenOps.h"
#include "common/screen/TextDraw.h"
#include "common/screen/UtilityScreen.h"
#include "editor/LineEditor.h"
#include "editor/PageListing.h"
#include "editor/PageOptions.h"
#include "editor/PagePrinter.h"
#include "pc/text/Ascii.h"

namespace vant::editor {
namespace {

// The options' click bands (y, both ends included) between x 122 and 507.
constexpr struct {
  // Indexed 0 to 6 for options A to G; chooseOption turns each band into a click area.
  int top, bottom;
} kBands[] = {{161, 175}, {177, 191}, {193, 207}, {209, 223}, {225, 239}, {241, 255}, {258, 272}};

// Without a readable hand-over there is no page to edit; the menu always writes one, so say so
// plainly rather than guess a page.
void refuseWithoutHandOver(pc::VirtualPc& pc) {
  setTextScreen(pc);
  clearScreen(pc);
  print(pc, "APP.DAT names no page to edit.");
  pc.presentIfChanged();
  waitKeys(pc, 1);
}

}  // namespace

int Orvledit::run(std::string_view commandTail) {
  // When not started by the menu the editor ends before it touches the screen.
  if (!startedByMenu(session_.pc, commandTail)) return 0;
  pc::VirtualPc& pc = session_.pc;
  setGraphicsScreen(pc);
  session_.pointer.reset(pc);
  const auto handOver = files::readEditHandOver(pc.currentDir());
  // A page can only come from a hand-over that was read, so from here on handOver is known to hold
  // a value.
  const auto page = handOver ? files::pageOfFileName(handOver->pageFileName) : std::nullopt;
  if (!page) {
    refuseWithoutHandOver(pc);
    return 0;
  }
  session_.pageNumber = *page;
  // false means the page could not be loaded and the user gave no title, so the editor ends.
  if (!loadPage()) return 0;
  longDate_ = longDate(dateText(pc));
  // A line number above 0 asks for that one line: the options menu is never drawn, and singleLine
  // tells the session.
  if (handOver->lineNumber > 0) {
    session_.singleLine = true;
    session_.pointer.show(pc);
    LineEditor(session_).edit(handOver->lineNumber);
    leave();
    return 0;
  }
  drawBackground();
  drawMenuFrame();
  for (;;) {
    const std::optional<Option> option = chooseOption();
    session_.pointer.hide(pc);
    if (!option) {
      kUtilityEsc.drawPressed(session_.fb());
      leave();
      return 0;
    }
    if (!dispatch(*option)) {
      leave();
      return 0;
    }
  }
}

bool Orvledit::loadPage() {
  // Any failed reload is followed by the new-page dialog.
  if (session_.reload()) return true;
  return newPageDialog();
}

bool Orvledit::newPageDialog() {
  pc::VirtualPc& pc = session_.pc;
  DRAWVGA(session_.fb(), 100, 240, 540, 330, 12, 8, 4, 14, 0);
  PRINTXY(session_.fb(), "You have selected a page that has not been titled.", 120, 260, 0, 4);
  PRINTXY(session_.fb(), "Enter a title for this page:", 120, 290, 0, 4);
  session_.pointer.show(pc);
  std::string text;
  FieldExit exit = FieldExit::None;
  FieldEdit(pc, text, std::string(21, '#'), FieldCase::AsTyped, exit, {.enter = true, .esc = true},
            19, 45, {.editBg = 0, .editFg = 15, .afterBg = 0, .afterFg = 7},
            {.quotedRecord = true});
  session_.pointer.hide(pc);
  const std::string title(ascii::trimmed(text, " "));
  // A title that is empty or all spaces, or an Esc even after typing, creates nothing and the
  // editor ends.
  if (title.empty() || exit == FieldExit::Esc) return false;
  // The page is reset so that only the title is set, and every line of the page is written as a
  // record.
  session_.page = {};
  session_.page.pageTitle = title;
  session_.recordCount = files::kLinesPerPage;
  return session_.save(files::kLinesPerPage);
}

void Orvledit::drawBackground() {
  drawUtilityBackdrop(session_.fb(), "Applications List Editing Utility");
}

void Orvledit::drawMenuFrame() {
  drawOptionsFrame(session_.fb(), 283);
}

void Orvledit::drawOptions() {
  pc::Framebuffer& fb = session_.fb();
  PRINTXY(fb, "Date: ", 235, 24, 15, 1);
  PRINTXY(fb, longDate_, 280, 24, 7, 1);
  PRINTXY(fb, "Time: ", 66, 24, 15, 1);
  session_.clock.forget();
  session_.clock.poll(session_.pc);
  for (int k = 1; k <= 7; ++k) {
    const auto option = static_cast<Option>(k);
    DRAWBOXA(fb, optionBarRow(option), 0, 15, 8, 7);
    // Each option sits 16 pixels below the one before: option 1 at y 164 and option 7 at y 260,
    // both inside their bands (161 to 175, 258 to 272).
    int x = 130, y = 16 * k + 148;
    TEXT8X8(fb, std::string(1, optionLetter(option)), x, y, 8, 0, 4);
    x = 140, y = 16 * k + 148;
    TEXT8X8(fb, optionText(option), x, y, 8, 0, 0);
  }
}

std::optional<Option> Orvledit::chooseOption() {
  drawOptions();
  pc::VirtualPc& pc = session_.pc;
  session_.pointer.show(pc);
  // The bands as strict areas: one pixel wider than the inclusive bounds.
  ClickKey clicks[8] = {{kUtilityEscClick, key::kEscKey}};
  static constexpr std::string_view kLetters[] = {"A", "B", "C", "D", "E", "F", "G"};
  // Slot 0 holds Esc, and option k goes in slot k+1; for example A's band 161 to 175 becomes the
  // area 160 to 176, and x runs from 121 to 508.
  for (int k = 0; k < 7; ++k)
    clicks[k + 1] = {{121, kBands[k].top - 1, 508, kBands[k].bottom + 1}, kLetters[k]};
  for (;;) {
    const std::string key = pollChoice(pc, session_.pointer, clicks, &session_.clock);
    if (key == key::kEscKey) return std::nullopt;
    // Any other key is ignored and polling goes on; a letter maps to its Option, for example 'C'
    // gives 3.
    if (key.size() == 1 && key[0] >= 'A' && key[0] <= 'G')
      return static_cast<Option>(key[0] - 'A' + 1);
  }
}

bool Orvledit::dispatch(Option option) {
  pc::Framebuffer& fb = session_.fb();
  switch (option) {
    case Option::AddEdit:
      LineEditor(session_).chooseAndEdit();
      DRAWVGA(fb, 22, 65, 604, 382, 9, 9, 9, 9, 9);
      drawMenuFrame();
      return true;
    case Option::Delete:
      LineEditor(session_).chooseAndDelete();
      return true;
    case Option::List:
      PageListing(session_).run();
      // The page is read again after the listing, so the menu works on the saved file whether or
      // not a sorted order was saved.
      session_.reload();
      DRAWVGA(fb, 25, 60, 600, 380, 9, 9, 9, 9, 9);
      drawMenuFrame();
      return true;
    case Option::Title:
      changePageTitle(session_);
      return true;
    case Option::Print:
      PagePrinter(session_).run();
      return true;
    case Option::DeletePage:
      // A successful deletion ends the editor, since there is no page left to edit.
      return !deletePage(session_);
    case Option::TreeUpdate:
      updateDirectoryTree(session_);
      return true;
  }
  // A value outside the seven cases keeps the menu running.
  return true;
}

void Orvledit::leave() {
  session_.pointer.hide(session_.pc);
  session_.pc.presentIfChanged();
}

}  // namespace vant::editor
