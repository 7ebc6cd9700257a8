/*
 * Three menu options, each drawn in its own window over the menu: changing the page title,
 * deleting the page file after a Yes/No choice, and running the tree scanner again before
 * rebuilding the tree picture. The title and deletion windows are painted over in colour 9 when
 * they are done, except after a successful deletion, which ends the editor. Page writes go through
 * the session's save, and deletion goes through deletePageFile.
 */
#include "editor/PageOptions.h"

#include "common/files/TreePicture.h"
#include "common/forms/ChoiceWait.h"
#include "common/forms/FieldEdit.h"
#include "common/screen/Button.h"
#include "common/screen/DRAWVGA.h"
#include "common/screen/ScreenOps.h"
#include "common/screen/TextDraw.h"
#include "common/screen/WriteFailure.h"
#include "pc/text/Ascii.h"

namespace vant::editor {
namespace {

constexpr Button kYes{.x1 = 469,
                      .y1 = 300,
                      .x2 = 519,
                      .y2 = 330,
                      .outline = 4,
                      .caption = "Yes",
                      .captionX = 481,
                      .captionY = 310,
                      .hot = {481, 318, 488, 319, 0}};
constexpr Button kNo{.x1 = 520,
                     .y1 = 300,
                     .x2 = 570,
                     .y2 = 330,
                     .outline = 1,
                     .caption = "No",
                     .captionX = 538,
                     .captionY = 310,
                     .hot = {538, 318, 545, 319, 0}};

}  // namespace

void changePageTitle(EditorSession& s) {
  pc::Framebuffer& fb = s.fb();
  s.showSelected(Option::Title);
  DRAWVGA(fb, 130, 290, 500, 335, 12, 8, 4, 0, 1);
  PRINTXY(fb, "Current Page Title:", 150, 305, 0, 4);
  s.pointer.show(s.pc);
  std::string text = s.page.pageTitle;
  FieldExit exit = FieldExit::None;
  FieldEdit(s.pc, text, std::string(21, '#'), FieldCase::AsTyped, exit,
            {.enter = true, .esc = true}, 20, 40,
            {.editBg = 0, .editFg = 15, .afterBg = 0, .afterFg = 7},
            {.quotedRecord = true, .clock = &s.clock});
  s.pointer.hide(s.pc);
  // Only Enter writes. Only trailing spaces are trimmed, so leading spaces stay, and an all-space
  // title is saved as empty.
  if (exit == FieldExit::Enter) {
    s.page.pageTitle = std::string(ascii::trimmedRight(text, " "));
    s.recordCount = files::kLinesPerPage;
    s.save(files::kLinesPerPage);
  }
  s.pointer.waitForRelease(s.pc);
  DRAWVGA(fb, 130, 290, 500, 335, 9, 9, 9, 9, 9);
}

bool deletePage(EditorSession& s) {
  pc::Framebuffer& fb = s.fb();
  s.showSelected(Option::DeletePage);
  DRAWVGA(fb, 50, 290, 580, 340, 12, 8, 4, 0, 1);
  PRINTXY(fb, "Delete This Page:", 90, 308, 0, 4);
  PRINTXY(fb, s.page.pageTitle, 250, 308, 7, 4);
  kYes.drawRaised(fb);
  kNo.drawRaised(fb);
  s.pointer.show(s.pc);
  const ClickKey clicks[] = {{kYes.area(), "Y"}, {kNo.area(), "N"}};
  // Only Y and N are accepted; any answer other than N goes on to delete.
  const std::string key = waitForChoice(s.pc, s.pointer, clicks, {"Y", "N"}, &s.clock);
  s.pointer.waitForRelease(s.pc);
  s.pointer.hide(s.pc);
  if (key == "N") {
    kNo.drawPressed(fb);
    DRAWVGA(fb, 50, 290, 580, 340, 9, 9, 9, 9, 9);
    return false;
  }
  kYes.drawPressed(fb);
  // On success the window stays, because the editor ends. On failure there is a beep, the window
  // is cleared, and the menu goes on.
  if (files::deletePageFile(s.pc.currentDir(), s.pageNumber)) return true;
  beep(s.pc);
  DRAWVGA(fb, 50, 290, 580, 340, 9, 9, 9, 9, 9);
  return false;
}

void updateDirectoryTree(EditorSession& s) {
  pc::Framebuffer& fb = s.fb();
  s.showSelected(Option::TreeUpdate);
  DRAWVGA(fb, 145, 205, 480, 250, 12, 8, 6, 14, 0);
  int x = 200, y = 225;
  TEXT8X8(fb, "Working.   Please Wait !!", x, y, 9, 0, 15);
  s.pc.presentIfChanged();
  // The scanner's list is written first; only a NotWritten result from building the picture is
  // reported to the user.
  s.pc.runCommand("ORVLTREE C:\\CDIRTREE.001");
  if (files::writeTreePicture(s.pc.currentDir()) == files::TreePictureResult::NotWritten) {
    showWriteFailure(s.pc, "CDIRTREE.002");
  }
}

}  // namespace vant::editor
