// The right panel: the lines of a page or the page titles, the Choice field and its dialogs.
#include <cmath>

#include "common/files/EditHandOver.h"
#include "common/files/NumericValue.h"
#include "common/forms/ChoiceWait.h"
#include "common/machine/Keys.h"
#include "common/machine/MouseOps.h"
#include "common/machine/TimeTexts.h"
#include "common/screen/DRAWVGA.h"
#include "common/screen/ScreenOps.h"
#include "common/screen/TextDraw.h"
#include "common/screen/WriteFailure.h"
#include "shell/CellInput.h"
#include "shell/Orvlmnu.h"
#include "shell/ShellButtons.h"

namespace vant::shell {

// The bar goes on row row+7, so row 1 sits on row 8. An empty line passes 1 instead of 0 as
// DRAWBOXR's second argument, and the texts are drawn in colour 0.
void Orvlmnu::drawRow(int row, std::string_view number, std::string_view title, int numberColour,
                      bool empty) {
  DRAWBOXR(fb(), row + 7, empty ? 1 : 0, 15, 8, 7);
  drawRowTexts(row, number, title, numberColour, 0);
}

// Row r's texts sit at y = 16*r + 100, so row 1 is at 116 and row 20 at 420. Number, ">-" and
// title start at x 318, 334 and 352, and x and ty are set again before each call.
void Orvlmnu::drawRowTexts(int row, std::string_view number, std::string_view title,
                           int numberColour, int textColour) {
  const int y = 16 * row + 100;
  int x = 318, ty = y;
  TEXT8X8(fb(), number, x, ty, 8, 0, numberColour);
  x = 334, ty = y;
  TEXT8X8(fb(), ">-", x, ty, 8, 0, textColour);
  x = 352, ty = y;
  TEXT8X8(fb(), title, x, ty, 8, 0, textColour);
}

// currentPage_ goes through files::wrappedPage before anything uses it, so the page read and the
// number drawn are both the wrapped one.
void Orvlmnu::drawPagePanel() {
  currentPage_ = files::wrappedPage(currentPage_);
  PRINTXY(fb(), "\xDB\xDB", 576, 70, 0, 0);
  int x = 576, y = 70;
  TEXTTALL(fb(), INTTOSTR(currentPage_), x, y, 9, 0, 14);
  pageTitle_.clear();
  // Every slot, index 0 included, is blanked first, so a page that cannot be read shows all rows
  // empty and no title instead of the previous page's lines.
  lines_.fill(files::AppLine{"", "", "", "", "", 0, "", "", ""});
  if (const auto page = files::readPageForMenu(pc_.currentDir(), currentPage_)) {
    pageTitle_ = page->pageTitle;
    // Page lines are numbered from 1 in lines_, so page entry k-1 goes to slot k.
    for (int k = 1; k <= files::kLinesPerPage; ++k) lines_[k] = page->lines[k - 1];
  }
  PRINTXY(fb(), std::string(21, '\xDB'), 312, 70, 0, 0);
  x = 312, y = 70;
  TEXTTALL(fb(), pageTitle_, x, y, 8, 0, 15);
  for (int k = 1; k <= files::kLinesPerPage; ++k)
    drawRow(k, INTTOSTR(k), lines_[k].title, 4, lines_[k].title.empty());
  // A full draw leaves rowCounter_ at 21; the key handlers set it back to 1 before each
  // PanelCycle.
  rowCounter_ = 21;
  button::kTitles.drawRaised(fb());
  button::kEditApplications.drawRaised(fb());
}

void Orvlmnu::drawTitlesPanel() {
  // pageKey moves titlesFirst_ only by 20, so these wraps keep it at 1 or 21: 21+20 is 41, which
  // wraps to 1, and 1-20 is -19, which wraps to 21.
  if (titlesFirst_ < 1) titlesFirst_ = 21;
  if (titlesFirst_ > 21) titlesFirst_ = 1;
  const auto titles = files::readPageTitles(pc_.currentDir());
  for (int k = 0; k < files::kPageCount; ++k) pageTitles_[k] = titles[k].value_or("");
  // Shows the titles of pages titlesFirst_ to titlesFirst_+19 on rows 1 to 20; with titlesFirst_
  // 21, page 21's title goes on row 1.
  for (int k = titlesFirst_; k < titlesFirst_ + 20; ++k) {
    const std::string& title = pageTitles_[k - 1];
    drawRow(k - titlesFirst_ + 1, INTTOSTR(k), title, 1, title.empty());
  }
  rowCounter_ = 21;
  PRINTXY(fb(), std::string(21, '\xDB'), 312, 70, 0, 0);
  int x = 315, y = 70;
  TEXTTALL(fb(), "Page Titles", x, y, 9, 0, 15);
  PRINTXY(fb(), "\xDB\xDB", 576, 70, 0, 0);
  x = 576, y = 70;
  // The half being shown, 1 or 2, goes in the page-number cell.
  TEXTTALL(fb(), titlesFirst_ == 1 ? "1" : "2", x, y, 9, 0, 14);
  // In the title list both captions are white: neither key means anything here.
  DRAWVGA(fb(), 40, 151, 108, 186, 15, 8, 7, 1, -1);
  button::kTitles.drawCaption(fb(), 15);
  line(fb(), 50, 172, 56, 174, 15, LineKind::FilledBox);
  button::kEditApplications.drawCaption(fb(), 15);
  line(fb(), 119, 172, 125, 174, 15, LineKind::FilledBox);
}

// The Choice text is read as a number; in either mode, a value from 1 to 20 first sinks the row
// with that whole part.
Orvlmnu::Next Orvlmnu::choiceProcessing() {
  const double v = files::numericValue(choice_);
  const bool pageMode = viewMode_ == ViewMode::Page;
  if (v > 0 && v < 21) {
    hidePointer();
    const int row = static_cast<int>(v);
    // The row sunken: the raised bar with its edge colours swapped, its texts in white.
    DRAWBOXR(fb(), row + 7, 0, 8, 15, 7);
    drawRowTexts(row, INTTOSTR(row), pageMode ? lines_[row].title : pageTitles_[row - 1], 15, 15);
    showPointer();
  }
  if (!pageMode) {
    viewMode_ = ViewMode::Page;
    // In the title list the choice names a page and is rounded. An empty choice or one outside
    // 1..40 stays in the list, and a page with no file is opened only when the dialog writes a
    // title for it.
    const int page = static_cast<int>(std::lround(v));
    if (choice_.empty() || v > 40 || v < 1) {
      viewMode_ = ViewMode::Titles;
    } else {
      currentPage_ = page;
      if (!files::readPageForMenu(pc_.currentDir(), page) && !untitledPageDialog(page)) {
        viewMode_ = ViewMode::Titles;
      }
    }
    rowCounter_ = 1;
    pointerPlaced_ = true;
    hidePointer();
    return Next::PanelCycle;
  }
  // In a page the choice names a line: 0 returns to the selection loop, and a negative number or
  // one past 20 just redraws the panel.
  const int n = STRTOLONG(choice_);
  if (n == 0) {
    PRINTXY(fb(), "\xFE\xFE", 242, 125, 1, 7);
    hidePointer();
    return Next::SelectionLoopStart;
  }
  if (n > 20 || n < 0) {
    rowCounter_ = 1;
    pointerPlaced_ = true;
    hidePointer();
    return Next::PanelCycle;
  }
  // A line needs both a title and a run file to launch; otherwise the user may add one, which
  // opens the editor on that line and then rebuilds the main screen.
  if (lines_[n].title.empty() || lines_[n].runFile.empty()) {
    if (emptyLineDialog()) {
      hidePointer();
      startEditor(n);
      return Next::MainScreenBuild;
    }
    rowCounter_ = 1;
    pointerPlaced_ = true;
    hidePointer();
    return Next::PanelCycle;
  }
  // A refused line rebuilds the main screen without launching.
  if (!access_.lineGranted(lines_[n])) return Next::MainScreenBuild;
  showPointer();
  return launch(n);
}

Orvlmnu::Next Orvlmnu::pageKey(bool down) {
  hidePointer();
  if (down)
    pressButton(button::kPgDn);
  else
    pressButton(button::kPgUp);
  // Titles step by 20 and pages by 1; the panel draw on the next PanelCycle wraps the result.
  if (viewMode_ == ViewMode::Titles)
    titlesFirst_ += down ? 20 : -20;
  else
    currentPage_ += down ? 1 : -1;
  rowCounter_ = 1;
  pointerPlaced_ = true;
  return Next::PanelCycle;
}

Orvlmnu::Next Orvlmnu::titlesKey() {
  hidePointer();
  pressButton(button::kTitles);
  viewMode_ = ViewMode::Titles;
  rowCounter_ = 1;
  pointerPlaced_ = true;
  return Next::PanelCycle;
}

Orvlmnu::Next Orvlmnu::editPage() {
  hidePointer();
  pressButton(button::kEditApplications);
  if (!access_.actionGranted(files::ProtectedAction::Editor)) return Next::MainScreenBuild;
  startEditor(0);
  return Next::MainScreenBuild;
}

void Orvlmnu::startEditor(int line) {
  // An editor started on an older APP.DAT would open another page than the one asked for.
  if (!files::writeEditHandOver(pc_.currentDir(), {files::pageFileName(currentPage_), line})) {
    showWriteFailure(pc_, files::kEditHandOverFile);
    return;
  }
  runChild("ORVLEDIT 2.0");
}

// Returns true only when a non-empty title was typed and a new page file holding just that title
// was written; a blank entry aborts and writes nothing.
bool Orvlmnu::untitledPageDialog(int page) {
  hidePointer();
  DRAWVGA(fb(), 332, 225, 580, 400, 12, 8, 6, 14, 0);
  PRINTRC(fb(), "You have selected a page", 16, 45, 7, 6);
  PRINTRC(fb(), "that has not been titled.", 17, 45, 7, 6);
  PRINTRC(fb(), "Enter Title for page: " + choice_, 19, 45, 7, 6);
  PRINTRC(fb(), "(21 characters or less)", 20, 47, 7, 6);
  PRINTRC(fb(), "Leave Title blank and just", 23, 45, 7, 6);
  PRINTRC(fb(), "press <ENTER> to Abort.", 24, 45, 7, 6);
  PRINTRC(fb(), "Title: ", 21, 44, 15, 6);
  textColour(pc_, 7);
  std::string title;
  textPosition(pc_, 21, 51);
  int position = 1;
  // Input starts at row 21, column 51, and 21 is passed as its last argument, matching the
  // 21-character limit in the prompt.
  CELLINPUT(pc_, title, 51, position, 21);
  bool titled = false;
  if (!title.empty()) {
    files::PageFile file;
    file.pageTitle = title;
    titled = files::writePageFile(pc_.currentDir(), page, file);
    if (!titled) showWriteFailure(pc_, files::pageFileName(page));
  }
  showPointer();
  return titled;
}

bool Orvlmnu::emptyLineDialog() {
  hidePointer();
  DRAWVGA(fb(), 332, 225, 580, 400, 12, 8, 6, 14, 0);
  PRINTRC(fb(), " You have chosen a line that", 16, 44, 0, 6);
  PRINTRC(fb(), "does not have an application", 17, 44, 0, 6);
  PRINTRC(fb(), "assigned to it.             ", 18, 44, 0, 6);
  PRINTRC(fb(), " Do you  want to  add a  new", 20, 44, 0, 6);
  PRINTRC(fb(), "application on this line ?  ", 21, 44, 0, 6);
  DRAWVGA(fb(), 388, 340, 529, 390, 7, 8, 0, 4, -1);
  constexpr Button kYes{.x1 = 398,
                        .y1 = 350,
                        .x2 = 460,
                        .y2 = 380,
                        .light = 10,
                        .dark = 8,
                        .fill = 2,
                        .outline = 0,
                        .caption = "Yes",
                        .captionX = 418,
                        .captionY = 360,
                        .hot = {418, 369, 425, 371, 0},
                        .step = 9};
  constexpr Button kNo{.x1 = 461,
                       .y1 = 350,
                       .x2 = 519,
                       .y2 = 380,
                       .light = 12,
                       .dark = 8,
                       .fill = 4,
                       .outline = 0,
                       .caption = "Esc",
                       .captionX = 478,
                       .captionY = 361,
                       .step = 9};
  kYes.drawRaised(fb());
  kNo.drawRaised(fb());
  textColour(pc_, 7);
  showPointer();
  const ClickKey clicks[] = {{kYes.area(), "Y"}, {kNo.area(), key::kEscKey}};
  // Y or a click on Yes answers yes; Esc or a click on the Esc button gives no, and the chosen
  // button is then drawn pressed.
  const bool yes = waitForChoice(pc_, pointer_, clicks, {"Y", key::kEscKey}) == "Y";
  hidePointer();
  (yes ? kYes : kNo).drawPressed(fb());
  showPointer();
  return yes;
}

}  // namespace vant::shell
