/*
 * Prints the session's page as a fixed-layout report on printer port 1. run asks the user to set
 * the paper, waits in waitUntilReady until the printer is ready or Esc is pressed, then sends
 * pageReport's text as one job and beeps if finishing the job fails. PrinterText builds that text
 * and tracks the column and the line count. The column lets tab place each report column, and the
 * line count lets the report be padded to a full 66-line page.
 */
#include "editor/PagePrinter.h"

#include "common/forms/ChoiceWait.h"
#include "common/machine/Keys.h"
#include "common/machine/Probes.h"
#include "common/machine/TimeTexts.h"
#include "common/screen/Button.h"
#include "common/screen/DRAWVGA.h"
#include "common/screen/ScreenOps.h"
#include "common/screen/TextDraw.h"
#include "pc/printer/PrintJob.h"

namespace vant::editor {
namespace {

constexpr Button kContinue{.x1 = 430,
                           .y1 = 300,
                           .x2 = 519,
                           .y2 = 330,
                           .light = 11,
                           .fill = 3,
                           .caption = "Continue",
                           .captionX = 442,
                           .captionY = 311,
                           .hot = {442, 319, 449, 320, 0}};
constexpr Button kEsc{.x1 = 520,
                      .y1 = 300,
                      .x2 = 580,
                      .y2 = 330,
                      .light = 12,
                      .fill = 4,
                      .caption = "Esc",
                      .captionX = 537,
                      .captionY = 311};
constexpr int kWidth = 80;
constexpr int kPageLines = 66;

// Text laid out on an 80-column printer that wraps long lines, in the way the report places
// its columns: tab(c) moves to column c, on a new line when the head is already past it.
class PrinterText {
 public:
  void tab(int column) {
    // A tab to a column the head has already passed starts a new line: at column 40, tab(34)
    // starts a new line and then writes 33 spaces.
    if (column_ > column) newLine();
    while (column_ < column) put(' ');
  }
  void text(std::string_view t) {
    for (char c : t) put(c);
  }
  void newLine() {
    out_ += "\r\n";
    column_ = 1;
    ++lines_;
  }
  int lines() const { return lines_; }
  std::string take() { return std::move(out_); }

 private:
  void put(char c) {
    // Wrapping happens before the 81st character is written, so no printed line is longer than 80
    // characters.
    if (column_ > kWidth) newLine();
    out_ += c;
    ++column_;
  }
  std::string out_;
  int column_ = 1;
  int lines_ = 0;
};

}  // namespace

std::string pageReport(const files::PageFile& page, std::string_view date) {
  PrinterText p;
  p.newLine();
  p.newLine();
  p.text("   ");
  p.text(page.pageTitle);
  // A page title longer than 56 characters puts the head past column 60, so the date goes on the
  // next line.
  p.tab(60);
  p.text(date);
  p.newLine();
  p.newLine();
  p.text("#      Title                  Drive Directory           Run File            Code");
  p.newLine();
  p.text(std::string(kWidth, '-'));
  p.newLine();
  // Every line slot is printed, whatever recordCount says. Line "1" ends at column 2 and line "20"
  // at column 3; tab(4) pads both to the title column.
  for (int n = 1; n <= files::kLinesPerPage; ++n) {
    const files::AppLine& line = page.lines[static_cast<std::size_t>(n - 1)];
    p.text(std::to_string(n));
    p.tab(4);
    p.text(line.title);
    p.tab(34);
    p.text(line.drive);
    p.tab(37);
    p.text(line.directory);
    p.tab(57);
    p.text(line.runFile);
    p.tab(78);
    p.text(line.accessCode);
    p.newLine();
  }
  p.text(std::string(kWidth, '-'));
  p.newLine();
  p.tab(20);
  p.text("Orvaldex VANT (tm)  V2.0    Applications list print utility.");
  p.newLine();
  // Long fields may have taken more printer lines; the page still ends at its 66th.
  while (p.lines() < kPageLines) p.newLine();
  return p.take();
}

void PagePrinter::drawWindow() {
  DRAWVGA(s_.fb(), 40, 290, 590, 340, 7, 8, 0, 9, 1);
}

void PagePrinter::run() {
  pc::Framebuffer& fb = s_.fb();
  s_.showSelected(Option::Print);
  drawWindow();
  PRINTXY(fb, "Set paper top edge at top edge of print head", 60, 306, 7, 0);
  kContinue.drawRaised(fb);
  kEsc.drawRaised(fb);
  s_.pointer.show(s_.pc);
  const ClickKey clicks[] = {{kContinue.area(), "C"}, {kEsc.area(), key::kEscKey}};
  const std::string key = waitForChoice(s_.pc, s_.pointer, clicks, {"C", key::kEscKey}, &s_.clock);
  s_.pointer.hide(s_.pc);
  // After Esc nothing is printed; the window is cleared either way.
  if (key == "C") {
    kContinue.drawPressed(fb);
    drawWindow();
    if (waitUntilReady()) {
      drawWindow();
      PRINTXY(fb, "Printing.   Please Wait !!", 220, 306, 11, 0);
      s_.pc.presentIfChanged();
      // Port 1 is the LPT1 that the report is meant for.
      const pc::printer::PrinterPort* port = s_.pc.dos().printers().port(1);
      pc::printer::PrintJob job(*port);
      job.write(pageReport(s_.page, dateText(s_.pc)));
      if (!job.finish()) beep(s_.pc);
    }
  }
  DRAWVGA(fb, 40, 290, 590, 340, 9, 9, 9, 9, 9);
}

bool PagePrinter::waitUntilReady() {
  pc::Framebuffer& fb = s_.fb();
  for (;;) {
    PRINTXY(fb, "Printer is not ready. Please Check !!", 150, 306, 14, 0);
    kEsc.drawRaised(fb);
    // Esc is checked before readiness on every pass, and the clock is updated in between.
    if (readKey(s_.pc) == key::kEscKey) return false;
    s_.clock.poll(s_.pc);
    if (PRINTERREADY(s_.pc, 1)) return true;
  }
}

}  // namespace vant::editor
