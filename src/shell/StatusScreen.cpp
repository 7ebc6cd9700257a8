/*
 * Builds the two status pages. The first gathers machine probes, memory and EMS figures, port
 * readiness and a system version line, shows them as label/value rows, and keeps a running time on
 * row 8 while it waits. The second lists capacity and free space of each valid drive from C:. The
 * version line comes from running VER into a temporary file that is read and deleted. It lands in
 * the caller's string, so a failed read keeps the last one. Each page ends on a key or a left
 * click.
 */
#include "shell/StatusScreen.h"

#include <algorithm>
#include <array>
#include <sstream>

#include "common/files/FolderLookup.h"
#include "common/files/PlainDecimalText.h"
#include "common/files/SafeFile.h"
#include "common/files/SwitchFile.h"
#include "common/machine/DosServices.h"
#include "common/machine/Keys.h"
#include "common/machine/MouseOps.h"
#include "common/machine/Probes.h"
#include "common/machine/TimeTexts.h"
#include "common/screen/DRAWVGA.h"
#include "common/screen/TextDraw.h"

namespace vant::shell {
namespace {

constexpr std::string_view kVersionFile = "VER.DAT";
constexpr std::string_view kPleaseWait = "Reading System.    Please Wait !";
constexpr std::string_view kPressAnyKey = "  Press <ANY-KEY> to Continue.  ";
// The model byte at F000:FFFE of the virtual PC's ROM: an AT-class machine.
constexpr int kModelByte = 252;
// The last drive whose row fits in the panel: rows go by letter, C: on row 7.
constexpr char kLastListedDrive = 'U';

std::string kb(int value) {
  return INTTOSTR(value) + " Kb";
}

}  // namespace

// The hour comes from the first two digits and rest from the next nine characters. For
// "13:05:00:00", hour is 13 and rest is ":05:00:00", giving "1:05:00:00  PM", 14 characters padded
// to 15.
std::string runningTime(std::string_view stamp) {
  if (stamp.size() < 11) return std::string(15, ' ');
  const int hour = (stamp[0] - '0') * 10 + (stamp[1] - '0');
  const std::string rest(stamp.substr(2, 9));
  std::string text;
  if (hour < 12)
    text = std::string(stamp.substr(0, 2)) + rest + "  AM";
  else if (hour == 12)
    text = "12" + rest + "  PM";
  else
    text = std::to_string(hour - 12) + rest + "  PM";
  text.resize(15, ' ');
  return text;
}

std::string_view machineModelName(int modelByte) {
  switch (modelByte) {
    case 255:
      return "PC";
    case 254:
      return "XT (or Portable PC)";
    case 253:
      return "PCjr";
    case 252:
      return "AT, XT286, or PS/2 Model 50 or 60";
    case 251:
      return "XT (late model)";
    case 250:
      return "PS/2 Model 25 or 30";
    case 249:
      return "PC Convertible";
    case 248:
      return "PS/2 Model 80";
    default:
      return "Unknown";
  }
}

// Codes 1 to 11 index the table from 0; 0, negatives and codes past 11 give an empty name.
std::string_view displayName(int code) {
  static constexpr std::array<std::string_view, 11> kNames{
      "Monochrome adapter",
      "Hercules adapter",
      "CGA adapter",
      "EGA adapter/monochrome monitor",
      "EGA adapter/color monitor",
      "VGA adapter/monochrome monitor",
      "VGA adapter/color monitor",
      "MCGA adapter/monochrome monitor",
      "MCGA adapter/color monitor",
      "EGA adapter/CGA monitor",
      "IBM 8514/A adapter",
  };
  return code >= 1 && code <= 11 ? kNames[static_cast<std::size_t>(code - 1)] : "";
}

void StatusScreen::run() {
  systemPage();
  drivePage();
}

void StatusScreen::drawPanel(std::string_view title) {
  DRAWVGA(fb(), 35, 85, 590, 410, 7, 8, 0, 9, -1);
  PRINTXY(fb(), title, 220, 65, 0, 4);
  PRINTXY(fb(), kPleaseWait, 190, 417, 15, 4);
  pc_.presentIfChanged();
}

void StatusScreen::drawRow(int row, std::string_view label, std::string_view value) {
  PRINTRC(fb(), label, row, 8, 3, 0);
  if (!value.empty()) PRINTRC(fb(), value, row, 30, 7, 0);
}

void StatusScreen::systemPage() {
  pointer_.reset(pc_);
  std::string shown;
  SHOWCLOCK(pc_, shown);
  clock_.markShown(pc_);
  DRAWVGA(fb(), 25, 55, 600, 445, 12, 8, 4, 14, 0);
  drawPanel("Current System Status");

  int floppies = 0, printers = 0, serialPorts = 0;
  EQUIPMENT(pc_, floppies, printers, serialPorts);
  const std::string date = longDate(dateText(pc_));
  const int display = DISPLAYTYPE(pc_);
  const bool mouse = MOUSERESET(pc_);
  const int memoryKb = conventionalMemoryKb(pc_);
  const bool ems = EMSPRESENT(pc_) != 0;

  drawRow(7, "         System Date:", date);
  // Row 8 gets no value here; waitForKeyOrClick(true) writes the running time there.
  drawRow(8, "         System Time:", "");
  drawRow(9, "           System ID:", machineModelName(kModelByte));
  drawRow(10, "            CPU Type:", INTTOSTR(CPUTYPE(pc_)));
  drawRow(11, "          CPU Memory:", kb(memoryKb));
  // EMS figures count 16 Kb pages, so 64 pages show as 1024 Kb; without EMS the three EMS rows
  // show only their labels.
  drawRow(12, "          EMS Memory:", ems ? kb(EMSTOTALPAGES(pc_) * 16) : "");
  drawRow(13, "     EMS Memory Free:", ems ? kb(EMSFREEPAGES(pc_) * 16) : "");
  // The version number is divided by 100 before formatting, so 320 gives 3.2.
  drawRow(14, "     EMS Version No#:", ems ? files::plainDecimalText(EMSVERSION(pc_) / 100.0) : "");
  drawRow(15, "        Monitor Type:", displayName(display));
  // Video memory counts 64 Kb units: 4 shows as 256 Kb.
  drawRow(16, "    EGA Video Memory:", kb(VIDEOMEMORY(pc_) * 64));
  drawRow(17, "       Floppy Drives:", INTTOSTR(floppies));
  drawRow(18, "      Parallel Ports:", INTTOSTR(printers));
  drawRow(19, "        Serial Ports:", INTTOSTR(serialPorts));
  drawRow(20, "     Mouse Installed:", "No");
  // "No" is written first and overwritten in place when the reset finds a mouse.
  if (mouse) drawRow(20, "     Mouse Installed:", "Yes");
  for (int port = 1; port <= 3; ++port) {
    drawRow(20 + port, "  Parallel Port LPT" + std::to_string(port) + ":",
            PRINTERREADY(pc_, port) ? "Printer Ready" : "");
  }
  readVersionLine();
  drawRow(24, "         DOS Version:", versionLine_);
  drawRow(25, "    Last Valid Drive:", std::string(1, static_cast<char>(LASTDRIVE(pc_))));

  PRINTXY(fb(), kPressAnyKey, 190, 417, 0, 4);
  pointer_.show(pc_);
  waitForKeyOrClick(true);
}

void StatusScreen::readVersionLine() {
  const auto& dir = pc_.currentDir();
  // VER's output goes into VER.DAT in the current folder; the file is deleted right after reading,
  // before the text is checked.
  pc_.runCommand("VER > VER.DAT");
  if (!files::isPresent(dir, kVersionFile)) return;
  const auto text =
      files::readWholeFile(files::findInFolder(dir, kVersionFile), files::kRecordFileBytes);
  files::deleteIfPresent(dir, kVersionFile);
  if (!text) return;
  std::istringstream lines(*text);
  std::string last;
  // Stops at the first line containing DOS; with none, the last line read is kept, and an empty
  // file leaves an empty line.
  for (std::string line; std::getline(lines, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    last = line;
    if (line.find("DOS") != std::string::npos) break;
  }
  versionLine_ = last;
}

void StatusScreen::drivePage() {
  drawPanel(" Current Drive Status ");
  // Every drive of the table, also past a letter without one, as far as the panel has rows.
  char last = static_cast<char>(LASTDRIVE(pc_));
  // Looks from Z down for a valid drive above LASTDRIVE; the highest one found becomes the last,
  // so a drive past a gap in the letters is still listed.
  for (char d = 'Z'; d > last; --d) {
    if (DRIVEVALID(pc_, std::string(1, d))) {
      last = d;
      break;
    }
  }
  last = std::min(last, kLastListedDrive);
  for (char d = 'C'; d <= last; ++d) {
    const std::string drive(1, d);
    if (!DRIVEVALID(pc_, drive)) continue;
    // Rows follow the letter code: 'C' is 67, giving row 7, and 'U' is 85, giving row 25, the last
    // row the list reaches.
    const int row = d - 60;
    PRINTRC(fb(), "    Drive " + drive + " Capacity:", row, 8, 3, 0);
    PRINTRC(fb(), INTTOSTR(DISKTOTAL(pc_, drive)), row, 30, 7, 0);
    PRINTRC(fb(), "Free Space:", row, 43, 3, 0);
    PRINTRC(fb(), INTTOSTR(DISKFREE(pc_, drive)), row, 55, 7, 0);
  }
  PRINTXY(fb(), kPressAnyKey, 190, 417, 0, 4);
  pointer_.show(pc_);
  waitForKeyOrClick(false);
}

// Each pass redraws the running time only when its text changed, polls the header clock, and ends
// on any key or on button bit 0. Waiting for the release afterwards keeps one click from also
// ending the next page.
void StatusScreen::waitForKeyOrClick(bool runningTime) {
  std::string shown;
  for (;;) {
    if (runningTime) {
      std::string stamp(11, ' ');
      TIMESTAMP(pc_, stamp);
      if (std::string now = shell::runningTime(stamp); now != shown) {
        pointer_.hide(pc_);
        PRINTRC(fb(), now, 8, 30, 7, 0);
        pointer_.show(pc_);
        shown = std::move(now);
      }
    }
    clock_.poll(pc_);
    const std::string key = readKey(pc_);
    int x = 0, y = 0, buttons = 0;
    MOUSESTATE(pc_, x, y, buttons);
    if (!key.empty() || (buttons & 1)) break;
    // The time moves by the clock's ticks, so a tick is as often as the page needs to look.
    if (runningTime) WAITTICKS(pc_, 1);
  }
  pointer_.waitForRelease(pc_);
  pointer_.hide(pc_);
}

}  // namespace vant::shell
