/*
 * Edits one line of the session's page. A line is picked from a list, its password is checked when
 * its access code asks for one, and its parts are copied into the fields_ strings, edited on a
 * form and written back into the page, which is then saved. edit drives the flow: open fills the
 * fields, drawForm paints the form, editFields moves between fields until Esc is pressed in a
 * prompt field, endOfEditChoice asks Change, Save or Esc, and save either names a field to fix or
 * stores the line. The pointer is hidden while drawing and shown for input, and most clicks are
 * followed by a wait for the button's release. chooseAndDelete uses the same line list to blank a
 * line after a Yes.
 */
#include "editor/LineEditor.h"

#include "common/files/NumericValue.h"
#include "common/forms/ChoiceWait.h"
#include "common/forms/PasswordDialogs.h"
#include "common/forms/PickList.h"
#include "common/machine/Keys.h"
#include "common/machine/MouseOps.h"
#include "common/screen/Button.h"
#include "common/screen/DRAWVGA.h"
#include "common/screen/ScreenOps.h"
#include "common/screen/TextDraw.h"
#include "pc/text/Ascii.h"

namespace vant::editor {
namespace {

// The placement and input rules of one editable field.
struct FieldLayout {
  std::string_view label;  // at column 5 of the row
  int row, column;
  int width;
  char placeholder;  // '#' any character, '@' a letter
  bool quoted;       // stored between quotes in the page file
  FieldExits exits;
};

// Only kWithList allows PgDn, which opens a drive, directory or file list.
constexpr FieldExits kUpDown{.up = true, .down = true, .enter = true, .esc = true};
constexpr FieldExits kWithList{.up = true, .down = true, .pgDn = true, .enter = true, .esc = true};

// Indexed by field number, with entry 0 unused. Before and After share rows 16 and 18 with the
// last two flags: they are shown only inside the prompts window, which covers those rows.
constexpr FieldLayout kLayout[10] = {
    {},
    {"    Title:", 6, 15, 30, '#', true, kUpDown},
    {"    Drive:", 8, 15, 1, '@', false, kWithList},
    {"Directory:", 10, 16, 59, '#', true, kWithList},
    {" Run File:", 12, 15, 60, '#', true, kWithList},
    {" Password (Y/N)?:", 14, 22, 1, '@', false, kUpDown},
    {"Fast Load (Y/N)?:", 16, 22, 1, '@', false, kUpDown},
    {"Parameter (Y/N)?:", 18, 22, 1, '@', false, kUpDown},
    {"   Before:", 16, 15, 60, '#', true, kUpDown},
    {"    After:", 18, 15, 60, '#', true, kUpDown},
};

// Up, Dn and Esc sit side by side on the bar at y 332..362 while a field is being edited.
constexpr Button kUp{.x1 = 50,
                     .y1 = 332,
                     .x2 = 100,
                     .y2 = 362,
                     .outline = 1,
                     .caption = "Up \x18",
                     .captionX = 60,
                     .captionY = 344};
constexpr Button kDown{.x1 = 101,
                       .y1 = 332,
                       .x2 = 151,
                       .y2 = 362,
                       .outline = 1,
                       .caption = "Dn \x19",
                       .captionX = 111,
                       .captionY = 344};
constexpr Button kFieldEsc{.x1 = 152,
                           .y1 = 332,
                           .x2 = 203,
                           .y2 = 362,
                           .light = 12,
                           .fill = 4,
                           .caption = "Esc",
                           .captionX = 165,
                           .captionY = 344};
// The caption is empty here and is filled in per field before the hint is drawn.
constexpr Button kHint{.x1 = 240,
                       .y1 = 230,
                       .x2 = 433,
                       .y2 = 260,
                       .light = 10,
                       .fill = 2,
                       .caption = "",
                       .captionX = 252,
                       .captionY = 242};
// Change, Save and Esc take the place of the field buttons on the same bar once editing ends.
constexpr Button kChange{.x1 = 50,
                         .y1 = 332,
                         .x2 = 118,
                         .y2 = 362,
                         .outline = 1,
                         .caption = "Change",
                         .captionX = 60,
                         .captionY = 343,
                         .hot = {60, 351, 67, 353, 4}};
constexpr Button kSave{.x1 = 119,
                       .y1 = 332,
                       .x2 = 171,
                       .y2 = 362,
                       .light = 10,
                       .fill = 2,
                       .caption = "Save",
                       .captionX = 129,
                       .captionY = 343,
                       .hot = {129, 351, 136, 353, 1}};
constexpr Button kChoiceEsc{.x1 = 172,
                            .y1 = 332,
                            .x2 = 222,
                            .y2 = 362,
                            .light = 12,
                            .fill = 4,
                            .caption = "Esc",
                            .captionX = 184,
                            .captionY = 344};
// The Yes and No buttons of the Save Changes box.
constexpr Button kYes{.x1 = 329,
                      .y1 = 230,
                      .x2 = 379,
                      .y2 = 260,
                      .light = 10,
                      .fill = 2,
                      .caption = "Yes",
                      .captionX = 341,
                      .captionY = 240,
                      .hot = {341, 248, 348, 249, 0}};
constexpr Button kNo{.x1 = 380,
                     .y1 = 230,
                     .x2 = 420,
                     .y2 = 260,
                     .light = 12,
                     .fill = 4,
                     .caption = "No",
                     .captionX = 392,
                     .captionY = 240,
                     .hot = {392, 248, 399, 249, 0}};
// The Yes and No buttons of the delete confirmation box.
constexpr Button kDeleteYes{.x1 = 479,
                            .y1 = 310,
                            .x2 = 529,
                            .y2 = 340,
                            .outline = 4,
                            .caption = "Yes",
                            .captionX = 492,
                            .captionY = 320,
                            .captionColour = 4,
                            .hot = {492, 329, 499, 331, 0}};
constexpr Button kDeleteNo{.x1 = 530,
                           .y1 = 310,
                           .x2 = 580,
                           .y2 = 340,
                           .outline = 1,
                           .caption = "No",
                           .captionX = 547,
                           .captionY = 320,
                           .captionColour = 1,
                           .hot = {547, 329, 554, 331, 0}};

// The text is cut or padded to exactly width characters: ("ABC", 2) gives "AB" and ("C", 3) gives
// "C  ".
std::string padded(std::string_view text, int width) {
  std::string out(text.substr(0, static_cast<std::size_t>(width)));
  out.resize(static_cast<std::size_t>(width), ' ');
  return out;
}

// Only spaces are trimmed from the ends.
std::string trimmed(std::string_view text) {
  return std::string(ascii::trimmed(text, " "));
}

// The line number a line list entry starts with.
int lineOfEntry(std::string_view entry) {
  // Only the first three characters are read, so the number must be in the entry's first three
  // columns.
  return static_cast<int>(files::numericValue(entry.substr(0, 3)));
}

}  // namespace

// Returns the picked line number, or 0 when the list gave no entry or a number outside
// 1..kLinesPerPage. The whole entry is left in entry for the caller to show.
int LineEditor::pickLine(std::string& entry) {
  s_.pointer.show(s_.pc);
  entry.clear();
  PickList(s_.pc, "", entry, PickMode::Lines, 0, 5, 35, 25, 33);
  // The pointer is recorded as hidden after the list, and the code waits for the button's release
  // before going on.
  s_.pointer.assumeHidden();
  s_.pointer.waitForRelease(s_.pc);
  const int n = lineOfEntry(entry);
  return n >= 1 && n <= files::kLinesPerPage ? n : 0;
}

void LineEditor::chooseAndEdit() {
  s_.showSelected(Option::AddEdit);
  std::string entry;
  const int n = pickLine(entry);
  s_.pointer.show(s_.pc);
  if (n > 0) edit(n);
}

void LineEditor::edit(int lineNumber) {
  // Out-of-range numbers return at once. lineNumber_ is then left as it was.
  if (lineNumber < 1 || lineNumber > files::kLinesPerPage) return;
  lineNumber_ = lineNumber;
  const files::AppLine& line = s_.page.lines[static_cast<std::size_t>(lineNumber - 1)];
  // Codes Y and A mark a line with a password. A nonzero denied ends the edit before any field is
  // shown.
  if (line.accessCode == "Y" || line.accessCode == "A") {
    int denied = 0;
    PasswordCheck(s_.pc, s_.pointer, line.checkNumber, line.password, denied, &s_.clock);
    if (denied) return;
  }
  open(line);
  drawForm();
  // Editing starts at Title and loops until the edit is discarded or save returns 0. Change
  // redraws the form and starts again from Title. A failed check in save resumes at the field it
  // names.
  int field = Title;
  for (;;) {
    editFields(field);
    const Ending ending = endOfEditChoice();
    if (ending == Ending::Discard) return discard();
    if (ending == Ending::Change) {
      drawForm();
      field = Title;
      continue;
    }
    field = save();
    if (field == 0) {
      s_.pointer.hide(s_.pc);
      return;
    }
  }
}

void LineEditor::open(const files::AppLine& line) {
  fields_[Title] = padded(line.title, 30);
  // Only the first character of the stored drive is kept, so "C:" shows as "C".
  fields_[Drive] = padded(line.drive.substr(0, 1), 1);
  fields_[Directory] = padded(line.directory, 59);
  fields_[RunFile] = padded(files::commandOf(line.runFile), 60);
  // Codes other than these leave the flags blank: the user must say.
  const std::string& code = line.accessCode;
  // The access code holds two flags. A means password and fast load, Y password only, B fast load
  // only, and N neither.
  fields_[PasswordFlag] = code == "A" || code == "Y" ? "Y" : code == "N" || code == "B" ? "N" : " ";
  fields_[FastLoadFlag] = code == "A" || code == "B" ? "Y" : code == "N" || code == "Y" ? "N" : " ";
  // A parameter line's run file begins with kParameterMarker. commandOf gives the field its run
  // file.
  const bool parameter = !line.runFile.empty() && line.runFile.front() == files::kParameterMarker;
  fields_[ParameterFlag] = parameter ? "Y" : "N";
  fields_[Before] = padded(line.beforePrompt, 60);
  fields_[After] = padded(line.afterPrompt, 60);
}

void LineEditor::drawFieldValue(int field) {
  const FieldLayout& f = kLayout[field];
  if (field == Directory) {
    // The directory is drawn with a leading backslash one column to the left, so the value itself
    // still starts at column 16.
    PRINTRC(s_.fb(), "\\" + fields_[field], f.row, f.column - 1, 0, 7);
    return;
  }
  PRINTRC(s_.fb(), fields_[field], f.row, f.column, 0, 7);
}

void LineEditor::drawForm() {
  pc::Framebuffer& fb = s_.fb();
  s_.pointer.hide(s_.pc);
  // A single-line edit gets no backdrop and no shadows under the boxes.
  const int shadow = s_.singleLine ? 0 : 1;
  if (!s_.singleLine) DRAWVGA(fb, 22, 65, 604, 382, 9, 9, 9, 9, 9);
  DRAWVGA(fb, 22, 65, 604, 302, 7, 8, 0, 4, shadow);
  DRAWVGA(fb, 40, 322, 590, 372, 7, 8, 0, 9, shadow);
  // Only the first seven labels are drawn here. Before and After get theirs in the prompts window.
  for (int field = Title; field <= ParameterFlag; ++field)
    PRINTRC(fb, kLayout[field].label, kLayout[field].row, 5, 3, 0);
  int x = 264, y = 344;
  TEXT8X8(fb, "Title:", x, y, 8, 0, 14);
  x = 314, y = 344;
  TEXT8X8(fb, s_.page.pageTitle, x, y, 8, 0, 7);
  x = 510, y = 344;
  TEXT8X8(fb, "Line:", x, y, 8, 0, 14);
  x = 548, y = 344;
  // A leading space is printed before the line number.
  TEXT8X8(fb, " " + std::to_string(lineNumber_), x, y, 8, 0, 7);
  for (int field = Title; field <= ParameterFlag; ++field) drawFieldValue(field);
  s_.pointer.waitForRelease(s_.pc);
  s_.pointer.show(s_.pc);
}

void LineEditor::drawButtonRow() {
  pc::Framebuffer& fb = s_.fb();
  s_.pointer.hide(s_.pc);
  // The black fill covers x 50..222. This erases the wider Change, Save and Esc row as well as the
  // old Up, Dn and Esc.
  DRAWVGA(fb, 50, 332, 222, 362, 0, 0, 0, 0, -1);
  kUp.drawRaised(fb);
  kDown.drawRaised(fb);
  kFieldEsc.drawRaised(fb);
  s_.pointer.show(s_.pc);
}

void LineEditor::drawFieldHint(int field) {
  pc::Framebuffer& fb = s_.fb();
  // Title and PasswordFlag are the neighbours of Drive..RunFile in the Up/Down order. Entering
  // either erases a PgDn hint left by those fields.
  if (field == Title || field == PasswordFlag) {
    DRAWVGA(fb, 240, 230, 433, 260, 0, 0, 0, 0, -1);
  } else if (field >= Drive && field <= RunFile) {
    Button hint = kHint;
    hint.caption = field == Drive       ? "PgDn = Drive List"
                   : field == Directory ? "PgDn = Directory List"
                                        : "PgDn = File List";
    hint.drawRaised(fb);
  }
}

void LineEditor::drawPromptsWindow() {
  pc::Framebuffer& fb = s_.fb();
  // The window spans y 190..300 and so covers rows 16 and 18, where Before and After are drawn in
  // place of the last two flags.
  DRAWVGA(fb, 22, 190, 604, 300, 12, 8, 4, 0, 0);
  const char* const kLines[] = {"The following two fields are prompt fields that will be displayed",
                                "before and after application execution.  If you do not want these",
                                "prompts displayed, simply leave them blank."};
  for (int i = 0; i < 3; ++i) {
    int x = 52, y = 200 + 10 * i;
    TEXT8X8(fb, kLines[i], x, y, 8, 0, 7);
  }
  for (int field = Before; field <= After; ++field) {
    PRINTRC(fb, kLayout[field].label, kLayout[field].row, 5, 0, 4);
    drawFieldValue(field);
  }
}

// Maps the click position to a field exit. The bands for Up, Dn and Esc are one pixel inside each
// button. A click anywhere else that is not in the hint box counts as Down.
FieldExit LineEditor::exitOfClick() {
  int x = 0, y = 0, buttons = 0;
  MOUSESTATE(s_.pc, x, y, buttons);
  FieldExit exit = FieldExit::Down;
  if (y >= 333 && y <= 361) {
    if (x >= 153 && x <= 202) exit = FieldExit::Esc;
    if (x >= 51 && x <= 99) exit = FieldExit::Up;
    if (x >= 102 && x <= 150) exit = FieldExit::Down;
  }
  // A click in the hint box gives PgDn even for fields that have no list. editFields then treats
  // it as Down.
  if (x >= 241 && x <= 432 && y >= 231 && y <= 259) exit = FieldExit::PgDn;
  s_.pointer.waitForRelease(s_.pc);
  return exit;
}

FieldExit LineEditor::editField(int field) {
  const FieldLayout& f = kLayout[field];
  // The two prompt fields are edited in grey on black. The other fields use yellow on red.
  const bool prompt = field >= Before;
  const FieldColours colours{
      .editBg = prompt ? 0 : 4, .editFg = prompt ? 7 : 14, .afterBg = 7, .afterFg = 0};
  const FieldCase caseMode = f.placeholder == '@' ? FieldCase::Upper : FieldCase::AsTyped;
  const std::string mask(static_cast<std::size_t>(f.width), f.placeholder);
  // The three yes/no fields are edited again until they hold exactly "Y" or "N". A blank " " keeps
  // the user in the field.
  const bool yesNo = field >= PasswordFlag && field <= ParameterFlag;
  FieldExit exit = FieldExit::None;
  do {
    FieldEdit(s_.pc, fields_[field], mask, caseMode, exit, f.exits, f.row, f.column, colours,
              {.quotedRecord = f.quoted, .clock = &s_.clock});
  } while (yesNo && fields_[field] != "Y" && fields_[field] != "N");
  // A mouse exit is turned into Up, Down, Esc or PgDn by the click's position.
  return exit == FieldExit::Click ? exitOfClick() : exit;
}

// Returns only on Esc from Before or After. Esc from any of the first seven fields opens the
// prompts window and moves to Before.
void LineEditor::editFields(int field) {
  pc::Framebuffer& fb = s_.fb();
  for (;;) {
    drawButtonRow();
    drawFieldHint(field);
    const FieldExit exit = editField(field);
    s_.pointer.hide(s_.pc);
    if (exit == FieldExit::Esc) {
      kFieldEsc.drawPressed(fb);
      if (field >= Before) return;
      drawPromptsWindow();
      field = Before;
    } else if (exit == FieldExit::Up) {
      kUp.drawPressed(fb);
      // Up and Down wrap around fields 1..7 from Title to ParameterFlag. Before and After simply
      // swap with each other.
      field = field == Title    ? ParameterFlag
              : field == Before ? After
              : field == After  ? Before
                                : field - 1;
    } else if (exit == FieldExit::PgDn && field >= Drive && field <= RunFile) {
      Button hint = kHint;
      hint.caption = field == Drive       ? "PgDn = Drive List"
                     : field == Directory ? "PgDn = Directory List"
                                          : "PgDn = File List";
      hint.drawPressed(fb);
      pickFor(field);
    } else {
      kDown.drawPressed(fb);
      field = field == ParameterFlag ? Title
              : field == Before      ? After
              : field == After       ? Before
                                     : field + 1;
    }
    s_.pointer.show(s_.pc);
  }
}

void LineEditor::pickFor(int field) {
  s_.pointer.show(s_.pc);
  std::string result;
  // The directory and file lists start from the drive letter already in the Drive field.
  const std::string letter = trimmed(fields_[Drive]);
  if (field == Drive) {
    PickList(s_.pc, "", result, PickMode::Drives, 0, 11, 35, 21, 10);
  } else if (field == Directory) {
    PickList(s_.pc, letter, result, PickMode::Directories, 0, 8, 26, 21, 40);
  } else {
    const std::string directory = trimmed(fields_[Directory]);
    // Drive "C" with directory "GAMES" gives "C:\GAMES". With no directory the path is just "C:".
    const std::string path = directory.empty() ? letter + ":" : letter + ":\\" + directory;
    PickList(s_.pc, path, result, PickMode::Files, 0, 8, 40, 21, 12);
  }
  s_.pointer.assumeHidden();
  s_.pointer.waitForRelease(s_.pc);
  s_.pointer.show(s_.pc);
  // Whatever the list returned replaces the field, cut or padded to its width. An empty result
  // blanks the field.
  fields_[field] = padded(result, kLayout[field].width);
}

LineEditor::Ending LineEditor::endOfEditChoice() {
  pc::Framebuffer& fb = s_.fb();
  s_.pointer.hide(s_.pc);
  kChange.drawRaised(fb);
  kSave.drawRaised(fb);
  kChoiceEsc.drawRaised(fb);
  s_.pointer.show(s_.pc);
  // The click areas match the three buttons' full rectangles.
  const ClickKey clicks[] = {{{172, 332, 222, 362}, key::kEscKey},
                             {{50, 332, 118, 362}, "C"},
                             {{119, 332, 171, 362}, "S"}};
  std::string key;
  for (;;) {
    key = pollChoice(s_.pc, s_.pointer, clicks, &s_.clock);
    // Every key other than C, S and Esc is ignored.
    if (key == "C" || key == "S" || key == key::kEscKey) break;
  }
  s_.pointer.waitForRelease(s_.pc);
  if (key == "C") {
    s_.pointer.hide(s_.pc);
    kChange.drawPressed(fb);
    s_.pointer.show(s_.pc);
    return Ending::Change;
  }
  if (key == "S") {
    s_.pointer.hide(s_.pc);
    kSave.drawPressed(fb);
    // The pointer is left hidden for save, which may then open the password entry.
    return Ending::Save;
  }
  // Esc with a blank run file discards without asking, since save would refuse such a line anyway.
  if (trimmed(fields_[RunFile]).empty()) return Ending::Discard;
  return askSaveChanges() ? Ending::Save : Ending::Discard;
}

bool LineEditor::askSaveChanges() {
  pc::Framebuffer& fb = s_.fb();
  s_.pointer.hide(s_.pc);
  DRAWVGA(fb, 180, 220, 430, 270, 7, 8, 0, 4, 0);
  int x = 200, y = 236;
  TEXTTALL(fb, "Save Changes ?", x, y, 8, 0, 3);
  kNo.drawRaised(fb);
  kYes.drawRaised(fb);
  s_.pointer.show(s_.pc);
  const ClickKey clicks[] = {{kYes.area(), "Y"}, {kNo.area(), "N"}};
  const std::string key = waitForChoice(s_.pc, s_.pointer, clicks, {"Y", "N"}, &s_.clock);
  s_.pointer.waitForRelease(s_.pc);
  s_.pointer.hide(s_.pc);
  (key == "Y" ? kYes : kNo).drawPressed(fb);
  return key == "Y";
}

// The fields are checked in order: title, then drive, then run file. The first one that fails is
// returned so the edit resumes there. The return is 0 only after the line has been stored and
// saved.
int LineEditor::save() {
  files::AppLine& line = s_.page.lines[static_cast<std::size_t>(lineNumber_ - 1)];
  const std::string title = trimmed(fields_[Title]);
  if (title.empty()) {
    fields_[Title] = std::string(30, ' ');
    return Title;
  }
  const char letter = ascii::upper(fields_[Drive].empty() ? ' ' : fields_[Drive][0]);
  if (letter == ' ') {
    // A blank drive is set to "C", and the user is returned to the Drive field to confirm it.
    fields_[Drive] = "C";
    return Drive;
  }
  const std::string runFile = trimmed(fields_[RunFile]);
  if (runFile.empty()) {
    fields_[RunFile] = std::string(60, ' ');
    // The drive is written back as its upper-case letter, so a lower-case entry shows corrected.
    fields_[Drive] = std::string(1, letter);
    return RunFile;
  }
  line.title = title;
  line.drive = std::string(1, letter) + ":";
  line.directory = trimmed(fields_[Directory]);
  line.runFile = runFile;
  line.beforePrompt = trimmed(fields_[Before]);
  line.afterPrompt = trimmed(fields_[After]);
  if (fields_[ParameterFlag] == "Y") line.runFile.insert(0, 1, files::kParameterMarker);
  // The password fields are reset first, so a line without a password stores 0 and "nocode".
  // PasswordEntry fills them when a password is asked for.
  line.checkNumber = 0;
  line.password = "nocode";
  line.accessCode = "B";
  const bool password = fields_[PasswordFlag] == "Y";
  const bool fastLoad = fields_[FastLoadFlag] == "Y";
  if (password) PasswordEntry(s_.pc, s_.pointer, line.checkNumber, line.password);
  // This is the same encoding that open decodes: A, Y, B or N from the password and fast-load
  // flags.
  line.accessCode = password ? (fastLoad ? "A" : "Y") : (fastLoad ? "B" : "N");
  // A short page file gains the records up to this line rather than lose the edit.
  s_.recordCount = std::max(s_.recordCount, lineNumber_);
  // The result is not checked. A failed write has already been shown, and the edited line stays in
  // memory.
  s_.save(s_.recordCount);
  return 0;
}

void LineEditor::discard() {
  s_.pointer.hide(s_.pc);
  kChoiceEsc.drawPressed(s_.fb());
  // Rereading the page file makes the page in memory match the file on disk again.
  s_.reload();
}

void LineEditor::chooseAndDelete() {
  s_.showSelected(Option::Delete);
  std::string entry;
  const int n = pickLine(entry);
  // No valid line picked means nothing is deleted and no dialog is shown.
  if (n == 0) return;
  pc::Framebuffer& fb = s_.fb();
  s_.pointer.hide(s_.pc);
  DRAWVGA(fb, 40, 300, 590, 350, 12, 8, 4, 14, 1);
  PRINTXY(fb, "Delete Line:", 60, 320, 15, 4);
  PRINTXY(fb, entry, 165, 320, 7, 4);
  kDeleteYes.drawRaised(fb);
  kDeleteNo.drawRaised(fb);
  s_.pointer.show(s_.pc);
  const ClickKey clicks[] = {{kDeleteYes.area(), "Y"}, {kDeleteNo.area(), "N"}};
  const std::string key = waitForChoice(s_.pc, s_.pointer, clicks, {"Y", "N"}, &s_.clock);
  s_.pointer.waitForRelease(s_.pc);
  s_.pointer.hide(s_.pc);
  if (key == "Y") {
    kDeleteYes.drawPressed(fb);
    // The line is replaced by a default AppLine. The whole page of kLinesPerPage records is then
    // written, so the blank line keeps its place.
    s_.page.lines[static_cast<std::size_t>(n - 1)] = files::AppLine{};
    s_.recordCount = files::kLinesPerPage;
    s_.save(files::kLinesPerPage);
  }
  // The dialog's area is painted over in the backdrop colour 9, whether or not the line was
  // deleted.
  DRAWVGA(fb, 40, 300, 590, 350, 9, 9, 9, 9, 9);
}

}  // namespace vant::editor
