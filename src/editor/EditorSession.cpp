/*
 * Holds the editor's option table and the page-level actions that every editor screen shares.
 * Option values count from 1, and index maps them to 0-based positions for the letter A..G, the
 * text and the menu bar row. reload and save go through the page-file functions with the session's
 * current directory and page number. save reports a failed write before it returns false.
 */
#include "editor/EditorSession.h"

#include <array>

#include "common/screen/DRAWVGA.h"
#include "common/screen/ScreenOps.h"
#include "common/screen/TextDraw.h"
#include "common/screen/WriteFailure.h"

namespace vant::editor {
namespace {

constexpr std::array<std::string_view, 7> kOptionTexts{
    ">- Add/Edit Applications On This Page",  ">- Delete An Application On This Page",
    ">- List All Applications On This Page",  ">- Change/Edit The Title To This Page",
    ">- Print All Applications On This Page", ">- Delete This Page Of Applications",
    ">- Update Directory Tree Image File"};

// AddEdit = 1 maps to 0 and TreeUpdate maps to 6.
int index(Option option) {
  return static_cast<int>(option) - 1;
}

}  // namespace

// AddEdit gives 'A' and TreeUpdate gives 'G'.
char optionLetter(Option option) {
  return static_cast<char>('A' + index(option));
}

std::string optionText(Option option) {
  std::string text(kOptionTexts[static_cast<std::size_t>(index(option))]);
  // Every text is padded with spaces to exactly 44 characters, so a sunken bar is always
  // overwritten in full.
  text.resize(44, ' ');
  return text;
}

// The bars occupy text rows 11..17, one per option.
int optionBarRow(Option option) {
  return 11 + index(option);
}

bool EditorSession::reload() {
  auto loaded = files::readPageForEditor(pc.currentDir(), pageNumber);
  // When the file can't be read, the page in memory and recordCount are left unchanged.
  if (!loaded) return false;
  page = std::move(loaded->page);
  recordCount = loaded->recordCount;
  return true;
}

bool EditorSession::save(int records) {
  // showWriteFailure is called straight after the failed write, so its default errno argument
  // still gives the write's reason.
  if (files::writePageFile(pc.currentDir(), pageNumber, page, records)) return true;
  showWriteFailure(pc, files::pageFileName(pageNumber));
  return false;
}

void EditorSession::showSelected(Option option) {
  const int row = optionBarRow(option);
  DRAWBOXA(fb(), row, 0, 8, 15, 7);
  // Row 11 gives y = 16 * 1 + 148 = 164. Each later option is 16 pixels lower.
  const int y = 16 * (row - 10) + 148;
  int x = 130, ty = y;
  TEXT8X8(fb(), std::string(1, optionLetter(option)), x, ty, 8, 0, 15);
  // The letter is drawn at x 130, and the text starts 10 pixels to its right.
  x = 140, ty = y;
  TEXT8X8(fb(), optionText(option), x, ty, 8, 0, 15);
}

}  // namespace vant::editor
