/*
 * Edits the timed application record. run reads it into v_ through load, prints it, and
 * commandLoop waits on Change, Save, Delete and Esc. Change enters editFrom, which walks the
 * fields in a ring, all editing straight into v_: editText handles the six text fields and
 * editWeekdays the seven flags. Save checks v_ with firstInvalidField and either sends the user
 * back to the first bad field or writes the record; Delete removes it once the loop ends.
 */
#include "setup/TimedAppEditor.h"

#include <optional>

#include "common/files/NumericValue.h"
#include "common/files/TimedAppFile.h"
#include "common/forms/ChoiceWait.h"
#include "common/forms/FieldEdit.h"
#include "common/forms/PickList.h"
#include "common/machine/Keys.h"
#include "common/machine/MouseOps.h"
#include "common/screen/Button.h"
#include "common/screen/DRAWVGA.h"
#include "common/screen/ScreenOps.h"
#include "common/screen/TextDraw.h"
#include "pc/text/Ascii.h"

namespace vant::setup {
namespace {

// Every command button lies on y 315 to 348; an underlined caption gets a small hot box under its
// first letter, from captionX to captionX+6 at y 336.
constexpr Button commandButton(int x1, int x2, int light, int dark, int fill, int outline,
                               std::string_view caption, int captionX, int captionColour,
                               bool underlined) {
  return {
      .x1 = x1,
      .y1 = 315,
      .x2 = x2,
      .y2 = 348,
      .light = light,
      .dark = dark,
      .fill = fill,
      .outline = outline,
      .caption = caption,
      .captionX = captionX,
      .captionY = 327,
      .captionColour = captionColour,
      .hot = underlined ? Button::HotBox{captionX, 336, captionX + 6, 338, 1} : Button::HotBox{}};
}

constexpr Button kChange = commandButton(47, 127, 15, 8, 7, 1, "Change", 63, 0, true);
constexpr Button kSave = commandButton(128, 208, 10, 8, 2, 0, "Save", 151, 0, true);
constexpr Button kDelete = commandButton(209, 289, 13, 8, 5, 0, "Delete", 226, 0, true);
constexpr Button kDeleteDown = commandButton(209, 289, 8, 13, 6, 1, "Delete", 226, 13, false);
constexpr Button kEsc = commandButton(290, 370, 12, 8, 4, 0, "Esc", 316, 0, false);
// kBlank covers the same spot as kEditEsc and is painted black to remove it when the command
// buttons come back.
constexpr Button kBlank = commandButton(371, 451, 0, 0, 0, 0, "", 371, 0, false);

constexpr Button kChangeHeld = commandButton(47, 127, 8, 15, 7, 1, "Change", 63, 15, false);
constexpr Button kSpace = commandButton(128, 246, 7, 8, 0, 4, "Space Bar", 150, 15, false);
constexpr Button kUp = commandButton(247, 308, 15, 8, 7, 1, "Up \x18", 262, 0, false);
constexpr Button kDn = commandButton(309, 370, 15, 8, 7, 1, "Dn \x19", 324, 0, false);
constexpr Button kEditEsc = commandButton(371, 451, 12, 8, 6, 7, "Esc", 400, 14, false);

constexpr std::string_view kWeekdayNames[] = {"=Sunday",   "=Monday", "=Tuesday", "=Wednesday",
                                              "=Thursday", "=Friday", "=Saturday"};

// Row, column, mask and case of each text field, matching the labels drawScreen prints; Directory
// starts at column 18 because column 17 holds the fixed backslash.
struct FieldPlace {
  int row, col;
  std::string_view mask;
  FieldCase caseMode;
};

FieldPlace placeOf(TimedField field) {
  static const std::string kDirectoryMask(40, '@'), kRunFileMask(41, '@');
  switch (field) {
    case TimedField::Time:
      return {9, 17, "99:99:99", FieldCase::AsTyped};
    case TimedField::HalfOfDay:
      return {9, 26, "@@", FieldCase::Upper};
    case TimedField::Date:
      return {11, 17, "99-99-99", FieldCase::AsTyped};
    case TimedField::Drive:
      return {13, 17, "@", FieldCase::Upper};
    case TimedField::Directory:
      return {15, 18, kDirectoryMask, FieldCase::AsTyped};
    default:
      return {17, 17, kRunFileMask, FieldCase::AsTyped};
  }
}

// Reads the two characters at position at as a number; at is clamped so a short text gives an
// empty piece instead of substr throwing. For "10:30:00", at 3 gives 30.
double valueOf(std::string_view text, std::size_t at) {
  return files::numericValue(text.substr(std::min(at, text.size()), 2));
}

// Pads with spaces up to width but never cuts a longer text.
std::string padded(std::string text, std::size_t width) {
  if (text.size() < width) text.resize(width, ' ');
  return text;
}

std::string trimmed(std::string_view text) {
  return std::string(ascii::trimmed(text, " "));
}

// Built once and returned by reference, since keys are compared with them on every pass.
const std::string& up() {
  static const std::string k = key::extended(key::kUp);
  return k;
}
const std::string& down() {
  static const std::string k = key::extended(key::kDown);
  return k;
}

}  // namespace

std::optional<TimedField> firstInvalidField(const TimedValues& v) {
  const std::string time = trimmed(v.time);
  // A blank time and the untouched default both count as unset.
  if (time.empty() || v.time == "00:00:00") return TimedField::Time;
  const double hour = valueOf(v.time, 0);
  // Hours run 1 to 12 alongside the AM/PM field: "13:05:00" is refused for its hour, "12:60:00"
  // for its minutes.
  if (hour > 12 || hour < 1 || valueOf(v.time, 3) > 59 || valueOf(v.time, 6) > 59) {
    return TimedField::Time;
  }
  // AM and PM are found in "AMPM", but the default two spaces are not, so an unset half of day
  // fails here.
  if (std::string_view("AMPM").find(v.halfOfDay) == std::string_view::npos) {
    return TimedField::HalfOfDay;
  }
  // The untouched date means no date and skips the check; the year digits are never tested.
  if (v.date != "  -  -  ") {
    const double month = valueOf(v.date, 0), day = valueOf(v.date, 3);
    if (month > 12 || month < 1 || day > 31 || day < 1) return TimedField::Date;
  }
  // Only the drive is required among the place fields; directory and run file may stay blank.
  if (v.drive == " ") return TimedField::Drive;
  return std::nullopt;
}

void TimedAppEditor::run() {
  pc::VirtualPc& pc = s_.pc;
  s_.pointer.waitForRelease(pc);
  drawScreen();
  load();
  showValues();
  s_.pointer.reset(pc);
  s_.pointer.show(pc);
  const Command command = commandLoop();
  s_.pointer.hide(pc);
  // The record is removed only after the loop ends with Delete; Save has already written it inside
  // the loop.
  if (command == Command::Delete) files::deleteTimedApp(s_.dir());
}

void TimedAppEditor::drawScreen() {
  pc::Framebuffer& fb = s_.fb();
  DRAWVGA(fb, 25, 66, 602, 382, 9, 9, 9, 9, 9);
  DRAWVGA(fb, 25, 95, 602, 373, 12, 8, 6, 14, 1);
  DRAWVGA(fb, 37, 108, 588, 294, 7, 8, 0, 9, -1);
  PRINTRC(fb, "     Time:", 9, 7, 3, 0);
  PRINTRC(fb, "     Date:", 11, 7, 3, 0);
  PRINTRC(fb, "    Drive:", 13, 7, 3, 0);
  PRINTRC(fb, "Directory:", 15, 7, 3, 0);
  PRINTRC(fb, " Run File:", 17, 7, 3, 0);
  PRINTRC(fb, "  :  :  \xDB  ", 9, 17, 0, 7);
  PRINTRC(fb, "  -  -  ", 11, 17, 0, 7);
  PRINTRC(fb, " ", 13, 17, 0, 7);
  PRINTRC(fb, "\\" + std::string(40, ' '), 15, 17, 0, 7);
  PRINTRC(fb, std::string(41, ' '), 17, 17, 0, 7);
  for (int n = 0; n < 7; ++n) PRINTRC(fb, kWeekdayNames[n], 10 + n, 63, 3, 0);
  DRAWVGA(fb, 37, 305, 588, 358, 7, 8, 0, 9, -1);
  int x = 492, y = 320;
  TEXT8X8(fb, "Timed", x, y, 9, 0, 14);
  x = 470, y = 333;
  TEXT8X8(fb, "Application", x, y, 9, 0, 14);
}

void TimedAppEditor::load() {
  // Reset to the defaults so a missing record shows an empty form with every weekday Yes.
  v_ = {};
  const std::optional<files::TimedApp> app = files::readTimedApp(s_.dir());
  if (!app) return;
  v_.time = app->runTime;
  v_.halfOfDay = app->halfOfDay;
  v_.date = app->runDate;
  v_.drive = app->drive.substr(0, 1);
  v_.directory = padded(app->directory, 40);
  v_.runFile = padded(app->runFile, 41);
  v_.weekdays = app->weekdayFlags;
}

void TimedAppEditor::showValues() {
  pc::Framebuffer& fb = s_.fb();
  for (TimedField f : {TimedField::Time, TimedField::HalfOfDay, TimedField::Date, TimedField::Drive,
                       TimedField::Directory, TimedField::RunFile}) {
    const FieldPlace place = placeOf(f);
    // Indexed by the enum's value, so this order must follow TimedField's.
    const std::string* value[] = {&v_.time,  &v_.halfOfDay, &v_.date,
                                  &v_.drive, &v_.directory, &v_.runFile};
    PRINTRC(fb, *value[static_cast<int>(f)], place.row, place.col, 0, 7);
  }
  for (int n = 0; n < 7; ++n)
    PRINTRC(fb, v_.weekdays[static_cast<std::size_t>(n)], 10 + n, 60, 0, 7);
}

void TimedAppEditor::drawCommandButtons() {
  for (const Button* b : {&kChange, &kSave, &kDelete, &kEsc}) b->drawRaised(s_.fb());
  DRAWVGA(s_.fb(), kBlank.x1, kBlank.y1, kBlank.x2, kBlank.y2, 0, 0, 0, 0, -1);
}

void TimedAppEditor::drawEditingButtons() {
  pc::Framebuffer& fb = s_.fb();
  kChangeHeld.drawRaised(fb);
  for (const Button* b : {&kSpace, &kUp, &kDn, &kEditEsc}) b->drawRaised(fb);
}

TimedAppEditor::Command TimedAppEditor::commandLoop() {
  pc::VirtualPc& pc = s_.pc;
  const ClickKey clicks[] = {{{46, 315, 126, 349}, "C"},
                             {{126, 315, 207, 349}, "S"},
                             {{207, 315, 289, 349}, "D"},
                             {{289, 315, 370, 349}, key::kEscKey}};
  for (;;) {
    s_.pointer.hide(pc);
    drawCommandButtons();
    s_.pointer.show(pc);
    const std::string key =
        waitForChoice(pc, s_.pointer, clicks, {"C", "S", "D", key::kEscKey}, &s_.clock);
    s_.pointer.waitForRelease(pc);
    s_.pointer.hide(pc);
    if (key == "C") {
      editFrom(TimedField::Time);
    } else if (key == "S") {
      kSave.drawPressed(s_.fb());
      // A failed save, whether invalid or unwritable, returns here and the loop offers the buttons
      // again.
      if (save()) return Command::Save;
    } else if (key == "D") {
      kDeleteDown.drawRaised(s_.fb());
      return Command::Delete;
    } else {
      kEsc.drawPressed(s_.fb());
      return Command::Esc;
    }
  }
}

bool TimedAppEditor::save() {
  if (const std::optional<TimedField> invalid = firstInvalidField(v_)) {
    // The user is put straight into the ring at the failing field, for example Drive when it is
    // still a space.
    editFrom(*invalid);
    return false;
  }
  files::TimedApp app;
  app.runTime = trimmed(v_.time);
  app.halfOfDay = v_.halfOfDay;
  app.runDate = v_.date == "  -  -  " ? "" : v_.date;
  app.drive = v_.drive + ":";
  app.directory = trimmed(v_.directory);
  app.runFile = trimmed(v_.runFile);
  app.weekdayFlags = v_.weekdays;
  if (!files::writeTimedApp(s_.dir(), app)) {
    beep(s_.pc);
    return false;
  }
  return true;
}

void TimedAppEditor::editFrom(TimedField field) {
  // n is the weekday flag to start on: 0 when entering the flags going down, 6 (Saturday) when
  // coming up from Time.
  int n = 0;
  for (;;) {
    const std::string key = field == TimedField::Weekdays ? editWeekdays(n) : editText(field);
    if (key == key::kEscKey) return;
    const int at = static_cast<int>(field);
    if (key == up()) {
      // Up from Time wraps to Weekdays at its last flag, and Down from Weekdays wraps to Time; any
      // key other than Esc or Up moves down.
      field = at == 0 ? TimedField::Weekdays : static_cast<TimedField>(at - 1);
      n = 6;
    } else {
      field = at == 6 ? TimedField::Time : static_cast<TimedField>(at + 1);
      n = 0;
    }
  }
}

std::string TimedAppEditor::editText(TimedField field) {
  pc::VirtualPc& pc = s_.pc;
  pc::Framebuffer& fb = s_.fb();
  const FieldPlace place = placeOf(field);
  std::string* values[] = {&v_.time,  &v_.halfOfDay, &v_.date,
                           &v_.drive, &v_.directory, &v_.runFile};
  std::string& value = *values[static_cast<int>(field)];
  // Drive, Directory and RunFile, the last three text fields, can open a pick list with PgDn.
  const bool pickable = field >= TimedField::Drive;
  for (;;) {
    s_.pointer.hide(pc);
    drawEditingButtons();
    std::string text = value;
    if (field == TimedField::Time || field == TimedField::Date) {
      FieldStripper stripper;
      text = stripper.FieldStrip(text, place.mask);
    }
    if (pickable) {
      DRAWVGA(fb, 240, 165, 433, 198, 10, 8, 2, 0, -1);
      constexpr std::string_view kHints[] = {"PgDn = Drive List", "PgDn = Directory List",
                                             "PgDn = File List"};
      int x = 252, y = 178;
      // field minus 3 maps Drive, Directory and RunFile to hints 0, 1 and 2.
      TEXT8X8(fb, kHints[static_cast<int>(field) - 3], x, y, 8, 0, 0);
    }
    s_.pointer.show(pc);
    FieldExit exit = FieldExit::None;
    FieldEdit(pc, text, place.mask, place.caseMode, exit,
              {.up = true, .down = true, .pgDn = pickable, .enter = true, .esc = true}, place.row,
              place.col, {.editBg = 4, .editFg = 14, .afterBg = 7, .afterFg = 0},
              {.quotedRecord = field >= TimedField::Drive, .clock = &s_.clock});
    value = text;
    // A click ends the field and its place picks the exit: the hint box opens the list (or moves
    // down when the field has none), the Esc button leaves, the Up button moves up, and anything
    // else moves down.
    if (exit == FieldExit::Click) {
      int x = 0, y = 0, buttons = 0;
      MOUSESTATE(pc, x, y, buttons);
      const bool onButtons = y > 315 && y < 349;
      if (HitArea{238, 165, 438, 199}.contains(x, y)) {
        exit = pickable ? FieldExit::PgDn : FieldExit::Down;
      } else if (onButtons && x > 370 && x < 452) {
        exit = FieldExit::Esc;
      } else if (onButtons && x > 247 && x < 308) {
        exit = FieldExit::Up;
      } else {
        exit = FieldExit::Down;
      }
      s_.pointer.waitForRelease(pc);
    }
    s_.pointer.hide(pc);
    switch (exit) {
      case FieldExit::Esc:
        kEditEsc.drawPressed(fb);
        return std::string(key::kEscKey);
      case FieldExit::Up:
        kUp.drawPressed(fb);
        return up();
      case FieldExit::PgDn:
        // After a pick the loop redraws and reopens the same field with the chosen value.
        pick(field);
        continue;
      default:
        kDn.drawPressed(fb);
        return down();
    }
  }
}

void TimedAppEditor::pick(TimedField field) {
  pc::VirtualPc& pc = s_.pc;
  std::string result;
  if (field == TimedField::Drive) {
    PickList(pc, "", result, PickMode::Drives, 0, 11, 35, 21, 10);
  } else if (field == TimedField::Directory) {
    PickList(pc, v_.drive, result, PickMode::Directories, 0, 8, 26, 21, 40);
  } else {
    const std::string directory = trimmed(v_.directory);
    // The file list gets drive, colon and directory: drive "C" with directory "GAMES" gives
    // "C:\GAMES", and an empty directory gives just "C:".
    const std::string path = v_.drive + ":" + (directory.empty() ? "" : "\\" + directory);
    PickList(pc, path, result, PickMode::Files, 0, 8, 40, 21, 12);
  }
  s_.pointer.assumeHidden();
  s_.pointer.waitForRelease(pc);
  // The list left with Esc empties the field, as choosing nothing.
  std::string* values[] = {&v_.drive, &v_.directory, &v_.runFile};
  const std::size_t widths[] = {1, 40, 41};
  // field minus 3 picks the slot, and the result is cut and padded to that field's width of 1, 40
  // or 41.
  const auto i = static_cast<std::size_t>(static_cast<int>(field) - 3);
  *values[i] = padded(result.substr(0, widths[i]), widths[i]);
}

// n is the flag being edited, 0 for Sunday to 6 for Saturday, and is changed in place as the user
// moves.
std::string TimedAppEditor::editWeekdays(int& n) {
  pc::VirtualPc& pc = s_.pc;
  pc::Framebuffer& fb = s_.fb();
  s_.pointer.hide(pc);
  drawEditingButtons();
  s_.pointer.show(pc);
  const ClickKey clicks[] = {{{370, 315, 452, 349}, key::kEscKey},
                             {{309, 315, 370, 349}, down()},
                             {{247, 315, 308, 349}, up()},
                             {{128, 315, 246, 349}, " "}};
  for (;;) {
    std::string& flag = v_.weekdays[static_cast<std::size_t>(n)];
    // The current flag is highlighted while it is edited and drawn back in the field's normal
    // colours when left.
    PRINTRC(fb, flag, 10 + n, 60, 14, 4);
    std::string key;
    while (key.empty()) key = pollChoice(pc, s_.pointer, clicks, &s_.clock);
    s_.pointer.waitForRelease(pc);
    if (key == " ") {
      kSpace.drawPressed(fb);
      // Space swaps Yes and "No ", padded to three characters so it covers Yes; any other flag
      // text stays as it is.
      flag = flag == "Yes" ? "No " : flag == "No " ? "Yes" : flag;
      WAITTICKS(pc, 3);
      kSpace.drawRaised(fb);
    } else if (key == down() || key == key::kEnterKey) {
      PRINTRC(fb, flag, 10 + n, 60, 0, 7);
      // Moving past Saturday leaves the flags downward, and moving before Sunday leaves them
      // upward; editFrom turns these into the next field.
      if (++n > 6) return down();
    } else if (key == up()) {
      PRINTRC(fb, flag, 10 + n, 60, 0, 7);
      if (--n < 0) return up();
    } else if (key == key::kEscKey) {
      PRINTRC(fb, flag, 10 + n, 60, 0, 7);
      kEditEsc.drawPressed(fb);
      return std::string(key::kEscKey);
    }
  }
}

}  // namespace vant::setup
