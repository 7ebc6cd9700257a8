/*
 * Shows every line of the page in one window, sorts the lines by title when asked, and offers to
 * save the sorted order. run loops over drawList and waitForKey: each "S" sorts the session's page
 * in memory and redraws it, and any other key ends the loop. offerToSave runs only after at least
 * one sort. During sorting, empty titles are replaced in the page itself by the empty-title
 * marker; they are cleared again only when the sorted page is saved.
 */
#include "editor/PageListing.h"

#include "common/forms/ChoiceWait.h"
#include "common/machine/Keys.h"
#include "common/screen/Button.h"
#include "common/screen/DRAWVGA.h"
#include "common/screen/TextDraw.h"
#include "pc/text/Ascii.h"

namespace vant::editor {
namespace {

constexpr Button kContinue{.x1 = 135,
                           .y1 = 342,
                           .x2 = 400,
                           .y2 = 368,
                           .outline = 1,
                           .caption = "Press <ANY-KEY> to continue",
                           .captionX = 163,
                           .captionY = 351};
constexpr Button kSort{.x1 = 401,
                       .y1 = 342,
                       .x2 = 480,
                       .y2 = 368,
                       .light = 12,
                       .fill = 4,
                       .caption = "Sort",
                       .captionX = 423,
                       .captionY = 350,
                       .hot = {423, 358, 430, 359, 0}};
constexpr Button kSaveSorted{.x1 = 135,
                             .y1 = 342,
                             .x2 = 400,
                             .y2 = 368,
                             .light = 11,
                             .fill = 3,
                             .caption = "Save Sorted List",
                             .captionX = 210,
                             .captionY = 350,
                             .hot = {210, 358, 217, 359, 0}};
constexpr Button kEsc{.x1 = 401,
                      .y1 = 342,
                      .x2 = 480,
                      .y2 = 368,
                      .light = 12,
                      .fill = 4,
                      .caption = "Esc",
                      .captionX = 427,
                      .captionY = 351};

void text7(pc::Framebuffer& fb, std::string_view text, int x, int y, int colour) {
  TEXT8X8(fb, text, x, y, 7, 0, colour);
}

// Lines coded Y or A are protected: the list shows their title but stars their drive, directory
// and run file.
bool isProtected(const files::AppLine& line) {
  return line.accessCode == "Y" || line.accessCode == "A";
}

}  // namespace

void sortByTitle(files::PageFile& page) {
  auto& lines = page.lines;
  // The key has a side effect: an empty title is replaced in the line itself by the marker, so the
  // marker stays in the page after sorting.
  const auto key = [](std::string& title) {
    if (title.empty()) title = std::string(1, kEmptyTitleMarker);
    return ascii::upperCased(title);
  };
  // A bubble sort over every line slot, whatever recordCount says. Each pass stops at the last
  // swap, and a pass with no swap sets limit to 0. Lines are swapped only when the second is
  // strictly smaller, so equal titles keep their order. For example, "beta", "Alpha", "" gives the
  // keys BETA, ALPHA and the marker: pass one swaps the first two and sets limit to 1, and pass
  // two compares nothing and ends the sort.
  for (int limit = files::kLinesPerPage; limit > 0;) {
    int last = 0;
    for (int i = 0; i + 1 < limit; ++i) {
      auto& a = lines[static_cast<std::size_t>(i)];
      auto& b = lines[static_cast<std::size_t>(i + 1)];
      // Compared as unsigned bytes, so that the marker sorts after every title.
      const std::string ka = key(a.title), kb = key(b.title);
      if (std::lexicographical_compare(
              kb.begin(), kb.end(), ka.begin(), ka.end(), [](char x, char y) {
                return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
              })) {
        std::swap(a, b);
        last = i + 1;
      }
    }
    limit = last;
  }
}

void PageListing::run() {
  s_.showSelected(Option::List);
  bool sorted = false;
  pc::Framebuffer& fb = s_.fb();
  for (;;) {
    drawList();
    const std::string key = waitForKey();
    // Only "S" sorts again; "Q" from the continue button, or any other key, ends the listing.
    if (key != "S") break;
    kSort.drawPressed(fb);
    // The message covers the button row and is presented before the sort starts, so it shows while
    // the sort runs.
    DRAWVGA(fb, 125, 332, 490, 378, 7, 8, 0, 9, 1);
    int x = 216, y = 350;
    TEXT8X8(fb, "Sorting.    Please Wait !", x, y, 8, 0, 14);
    s_.pc.presentIfChanged();
    sortByTitle(s_.page);
    sorted = true;
  }
  kContinue.drawPressed(fb);
  if (sorted) offerToSave();
}

void PageListing::drawList() {
  pc::Framebuffer& fb = s_.fb();
  DRAWVGA(fb, 25, 60, 600, 320, 7, 8, 0, 12, 1);
  text7(fb, "+-- Entry                          A=Password & Fast Load", 40, 80, 3);
  text7(fb, "|  +-- Drive      Title            Y=Password      Directory    Run File", 40, 90, 3);
  text7(fb, "+- + ---------------+------------- B=Fast Load -------+-- ----------+---------", 40,
        100, 3);
  const int count = std::min(s_.recordCount, files::kLinesPerPage);
  for (int t = 1; t <= count; ++t) {
    const files::AppLine& line = s_.page.lines[static_cast<std::size_t>(t - 1)];
    const int y = 100 + 10 * t;
    const bool hidden = isProtected(line);
    const std::string stars(20, '*');
    text7(fb, std::to_string(t), 36, y, 7);
    // substr(0, 1) on an empty drive gives an empty text, so only the bar is drawn.
    text7(fb, "|" + (hidden ? std::string("*") : line.drive.substr(0, 1)), 54, y, 7);
    text7(fb, "|" + line.title, 68, y, 7);
    text7(fb, line.accessCode, 285, y, 7);
    text7(fb, "|" + (hidden ? stars : line.directory.substr(0, 20)), 293, y, 7);
    text7(fb, "|" + (hidden ? stars : line.runFile.substr(0, 20)), 440, y, 7);
  }
  DRAWVGA(fb, 125, 332, 490, 378, 7, 8, 0, 9, 1);
  kContinue.drawRaised(fb);
  kSort.drawRaised(fb);
}

std::string PageListing::waitForKey() {
  s_.pointer.show(s_.pc);
  const ClickKey clicks[] = {{kContinue.area(), "Q"}, {kSort.area(), "S"}};
  std::string key;
  while (key.empty()) key = pollChoice(s_.pc, s_.pointer, clicks, &s_.clock);
  s_.pointer.waitForRelease(s_.pc);
  s_.pointer.hide(s_.pc);
  return key;
}

void PageListing::offerToSave() {
  pc::Framebuffer& fb = s_.fb();
  kSaveSorted.drawRaised(fb);
  kEsc.drawRaised(fb);
  s_.pointer.show(s_.pc);
  const ClickKey clicks[] = {{kSaveSorted.area(), "S"}, {kEsc.area(), key::kEscKey}};
  const std::string key = waitForChoice(s_.pc, s_.pointer, clicks, {"S", key::kEscKey}, &s_.clock);
  s_.pointer.waitForRelease(s_.pc);
  s_.pointer.hide(s_.pc);
  if (key == "S") {
    kSaveSorted.drawPressed(fb);
    // The markers go back to empty titles before every line is written. On Esc they stay in the
    // session page, and the menu's reload after the listing replaces them.
    for (files::AppLine& line : s_.page.lines) {
      if (line.title == std::string(1, kEmptyTitleMarker)) line.title.clear();
    }
    s_.recordCount = files::kLinesPerPage;
    s_.save(files::kLinesPerPage);
  }
  kEsc.drawPressed(fb);
}

}  // namespace vant::editor
