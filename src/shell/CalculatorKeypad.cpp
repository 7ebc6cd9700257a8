/*
 * Builds the fixed table of 23 calculator keys. Each key has its Button look, a click area and the
 * key string that run compares with what readKey returns. keyOf finds a key by that string so the
 * calculator can press, raise or recaption it.
 */
#include "shell/CalculatorKeypad.h"

namespace vant::shell {
namespace {

using namespace std::literals;

// An empty hot box, for keys with no underlined letter.
constexpr Button::HotBox kNoUnderline{};

// Every key shares dark colour 8 and the cell font. Only the position, colours, caption and
// underline vary.
constexpr CalculatorKey key(int x1, int y1, int x2, int y2, int light, int fill, int outline,
                            std::string_view label, int labelX, int labelY, int labelColour,
                            HitArea hit, std::string_view keyString,
                            Button::HotBox underline = kNoUnderline) {
  Button b;
  b.x1 = x1, b.y1 = y1, b.x2 = x2, b.y2 = y2;
  b.light = light, b.dark = 8, b.fill = fill, b.outline = outline;
  b.caption = label, b.captionX = labelX, b.captionY = labelY, b.captionColour = labelColour;
  b.hot = underline;
  b.font = Button::Font::Cells;
  return {b, hit, keyString};
}

// One of the three rows of digit keys and an operator: columns x = 180, 230, 280, 330.
constexpr CalculatorKey gridKey(int column, int y1, int y2, int hitY1, int hitY2,
                                std::string_view label) {
  // The keys are 50 pixels apart. kHitX holds five edges, so column c's click area runs from
  // kHitX[c] to kHitX[c + 1]: column 3 is drawn from 330 to 379 and clicked from 328 to 380.
  constexpr int kX[] = {180, 230, 280, 330};
  constexpr int kHitX[] = {179, 228, 278, 328, 380};
  const int x = kX[column];
  // Each caption sits 20 pixels in and 8 down from the key's corner.
  return key(x, y1, x + 49, y2, 15, 7, 1, label, x + 20, y1 + 8, 0,
             {kHitX[column], hitY1, kHitX[column + 1], hitY2}, label);
}

}  // namespace

const std::array<CalculatorKey, 23> kCalculatorKeys{
    key(180, 182, 229, 213, 12, 4, 0, "Esc", 192, 190, 0, {179, 182, 228, 213}, "\x1b"),
    key(230, 182, 317, 213, 15, 7, 1, "Bk Space", 241, 190, 0, {228, 182, 316, 213}, "\b"),
    key(318, 182, 379, 213, 15, 7, 1, "Clear", 328, 189, 4, {316, 182, 380, 213}, "C",
        {328, 202, 334, 204, 1}),
    gridKey(0, 214, 245, 213, 245, "7"),
    gridKey(1, 214, 245, 213, 245, "8"),
    gridKey(2, 214, 245, 213, 245, "9"),
    gridKey(3, 214, 245, 213, 245, "/"),
    gridKey(0, 246, 277, 245, 277, "4"),
    gridKey(1, 246, 277, 245, 277, "5"),
    gridKey(2, 246, 277, 245, 277, "6"),
    gridKey(3, 246, 277, 245, 277, "*"),
    gridKey(0, 278, 309, 277, 309, "1"),
    gridKey(1, 278, 309, 277, 309, "2"),
    gridKey(2, 278, 309, 277, 309, "3"),
    gridKey(3, 278, 309, 277, 309, "-"),
    key(180, 310, 229, 342, 15, 7, 1, "0", 200, 318, 0, {179, 309, 228, 343}, "0"),
    key(230, 310, 269, 342, 15, 7, 1, ".", 246, 318, 0, {228, 309, 268, 343}, "."),
    key(270, 310, 329, 342, 15, 7, 1, "Enter", 280, 318, 4, {268, 309, 328, 343}, "\r"),
    key(330, 310, 379, 342, 15, 7, 1, "+", 350, 318, 0, {328, 309, 380, 343}, "+"),
    key(180, 343, 205, 374, 11, 3, 1, "\x18", 189, 350, 0, {179, 343, 204, 375}, "\0H"sv,
        {189, 363, 195, 365, 1}),
    key(206, 343, 231, 374, 11, 3, 1, "\x19", 215, 350, 0, {204, 343, 230, 375}, "\0P"sv,
        {215, 363, 221, 365, 1}),
    key(232, 343, 309, 374, 11, 3, 1, "Clear M", 243, 350, 0, {230, 343, 308, 375}, "M",
        {291, 363, 297, 365, 1}),
    key(310, 343, 379, 374, 15, 7, 1, "Print", 326, 350, 0, {308, 343, 380, 375}, "P",
        {326, 363, 332, 365, 1}),
};

// Searches in table order and returns the first match. An unknown string gets kCalculatorKeys[0],
// the Esc key, so a caller would press and raise Esc.
const CalculatorKey& keyOf(std::string_view keyString) {
  for (const CalculatorKey& k : kCalculatorKeys) {
    if (k.key == keyString) return k;
  }
  return kCalculatorKeys[0];
}

}  // namespace vant::shell
