/*
 * Maps option letters to their menu text, bar number and text row, draws a chosen option sunken,
 * and paints a screen's area back to the backdrop.
 */
#include "setup/SetupSession.h"

#include <array>
#include <string_view>

#include "common/screen/DRAWVGA.h"
#include "common/screen/TextDraw.h"

namespace vant::setup {
namespace {

constexpr std::array<std::string_view, kOptionCount> kOptionTexts{
    ">- Password Protect The (Esc) Exit To DOS   ", ">- Password Protect The Setup Module        ",
    ">- Password Protect The Edit Applications   ", ">- Update Directory Tree At Startup (Yes/No)",
    ">- Toggle Screen Blanking Option    (On/Off)", ">- Setup Opening Screen Mode    (Title/Page)",
    ">- Edit User Logo File        (ORVLLOGO.IFO)", ">- Password Protect The Function Key Icons  ",
    ">- Delete Function Key Password Protection  ", ">- View Password Log File       (MASTER.LOG)",
    ">- Delete Password Log File     (MASTER.LOG)", ">- Setup Drive/Directory Path               ",
    ">- Setup Timed Application/Batch Execution  "};

// Callers pass A to M; A gives 0 and M gives 12.
int index(char letter) {
  return letter - 'A';
}

}  // namespace

std::string optionText(char letter) {
  return std::string(kOptionTexts[static_cast<std::size_t>(index(letter))]);
}

int optionBar(char letter) {
  // A is on bar 11 and M on bar 23.
  return index(letter) + 11;
}

int optionTextY(char letter) {
  // Rows are 16 pixels apart: A at y 164, M at y 356.
  return 148 + 16 * (index(letter) + 1);
}

void SetupSession::showSelected(char letter) {
  // The light and dark edges are swapped against drawOptions' raised bars, so the bar looks
  // pressed.
  DRAWBOXA(fb(), optionBar(letter), 0, 8, 15, 7);
  int x = 130, y = optionTextY(letter);
  TEXT8X8(fb(), std::string(1, letter), x, y, 8, 0, 15);
  x = 140, y = optionTextY(letter);
  TEXT8X8(fb(), optionText(letter), x, y, 8, 0, 15);
}

void SetupSession::paintOver(int x1, int y1, int x2, int y2) {
  DRAWVGA(fb(), x1, y1, x2, y2, 9, 9, 9, 9, 9);
}

}  // namespace vant::setup
