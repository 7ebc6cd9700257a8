#include "pc/terminal/VtermTextScreen.h"

#include <vterm.h>

#include <algorithm>
#include <array>
#include <climits>

#include "pc/terminal/VtermCells.h"
#include "pc/video/Cp437.h"
#include "pc/video/Palette.h"

namespace vant::pc {
namespace {

constexpr std::size_t kTerminalChunk = 4096;

constexpr int kVgaToAnsi[8] = {0, 4, 2, 6, 1, 5, 3, 7};
constexpr int kAnsiToVga[8] = {0, 4, 2, 6, 1, 5, 3, 7};  // the swap is its own inverse

int ansiToVga(int ansi) {
  return kAnsiToVga[ansi & 7] | (ansi & 8);
}

int nearestVga(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  int best = 0;
  int bestDistance = INT_MAX;
  for (int i = 0; i < 16; ++i) {
    const Rgb c = kDefaultPalette[static_cast<std::size_t>(i)];
    const int dr = c.r - r, dg = c.g - g, db = c.b - b;
    const int distance = dr * dr + dg * dg + db * db;
    if (distance < bestDistance) bestDistance = distance, best = i;
  }
  return best;
}

int damage(VTermRect, void* self) {
  static_cast<VtermTextScreen*>(self)->markChanged();
  return 1;
}
int moveCursor(VTermPos, VTermPos, int visible, void* self) {
  static_cast<VtermTextScreen*>(self)->setCursorVisible(visible);
  return 1;
}
int setTermProp(VTermProp prop, VTermValue* value, void* self) {
  if (prop == VTERM_PROP_CURSORVISIBLE)
    static_cast<VtermTextScreen*>(self)->setCursorVisible(value->boolean);
  else if (prop == VTERM_PROP_MOUSE)
    static_cast<VtermTextScreen*>(self)->setMouseMode(value->number);
  return 1;
}
int pushLine(int columns, const VTermScreenCell* cells, void* self) {
  VtermCells::keep(*static_cast<VtermTextScreen*>(self), columns, cells);
  return 1;
}

constexpr VTermScreenCallbacks kCallbacks{damage,  nullptr, moveCursor, setTermProp,
                                          nullptr, nullptr, pushLine,   nullptr};

std::string sgr(int fg, int bg) {
  const int f = kVgaToAnsi[fg & 7] + ((fg & 8) ? 90 : 30);
  const int b = kVgaToAnsi[bg & 7] + ((bg & 8) ? 100 : 40);
  return "\x1b[0;" + std::to_string(f) + ";" + std::to_string(b) + "m";
}

}  // namespace

VtermTextScreen::VtermTextScreen() {
  vt_ = vterm_new(kRows, kColumns);
  vterm_set_utf8(vt_, 1);
  screen_ = vterm_obtain_screen(vt_);
  VTermState* state = vterm_obtain_state(vt_);
  for (int ansi = 0; ansi < 16; ++ansi) {
    const Rgb c = kDefaultPalette[static_cast<std::size_t>(ansiToVga(ansi))];
    VTermColor colour;
    vterm_color_rgb(&colour, c.r, c.g, c.b);
    vterm_state_set_palette_color(state, ansi, &colour);
  }
  vterm_screen_set_callbacks(screen_, &kCallbacks, this);
  vterm_screen_enable_altscreen(screen_, 1);
  vterm_screen_reset(screen_, 1);
  clear();
}

VtermTextScreen::~VtermTextScreen() {
  vterm_free(vt_);
}

void VtermTextScreen::clear() {
  writeTerminalBytes(sgr(fg_, bg_) + "\x1b[2J\x1b[H");
}

void VtermTextScreen::setColour(int fg, int bg) {
  fg_ = fg & 0x0F;
  bg_ = bg & 0x07;
  writeTerminalBytes(sgr(fg_, bg_));
}

void VtermTextScreen::setCursor(int row, int column) {
  writeTerminalBytes("\x1b[" + std::to_string(row) + ";" + std::to_string(column) + "H");
}

void VtermTextScreen::print(std::string_view text) {
  writeTerminalBytes(cp437ToUtf8(text));
}

void VtermTextScreen::newLine() {
  writeTerminalBytes("\r\n");
}

void VtermTextScreen::writeTerminalBytes(std::string_view bytes) {
  // libvterm decodes a run of text into an array on the stack, as long as the run: a few
  // megabytes in one write overflow the stack. Its parser keeps partial sequences and
  // characters between writes, so any cut is safe.
  while (!bytes.empty()) {
    const std::size_t n = std::min(bytes.size(), kTerminalChunk);
    vterm_input_write(vt_, bytes.data(), n);
    bytes.remove_prefix(n);
  }
  changed_ = true;
}

TextCell VtermTextScreen::cell(int row, int column) const {
  VTermScreenCell c{};
  if (row < 1 || row > kRows || column < 1 || column > kColumns ||
      !VtermCells::shown(*this, row, column, c)) {
    return {};
  }
  const auto colour = [&](VTermColor col, int fallback) {
    if (VTERM_COLOR_IS_DEFAULT_FG(&col) || VTERM_COLOR_IS_DEFAULT_BG(&col)) return fallback;
    if (VTERM_COLOR_IS_INDEXED(&col) && col.indexed.idx < 16) return ansiToVga(col.indexed.idx);
    vterm_screen_convert_color_to_rgb(screen_, &col);
    return nearestVga(col.rgb.red, col.rgb.green, col.rgb.blue);
  };
  int fg = colour(c.fg, 7);
  int bg = colour(c.bg, 0);
  if (c.attrs.bold && fg < 8) fg += 8;
  if (c.attrs.reverse != selected(row, column)) std::swap(fg, bg);
  std::uint8_t code = ' ';
  if (c.chars[0] != 0) code = unicodeToCp437(c.chars[0]).value_or('?');
  return TextCell{code, static_cast<std::uint8_t>(fg), static_cast<std::uint8_t>(bg)};
}

int VtermTextScreen::cursorRow() const {
  VTermPos pos;
  vterm_state_get_cursorpos(vterm_obtain_state(vt_), &pos);
  return pos.row + 1;
}

int VtermTextScreen::cursorColumn() const {
  VTermPos pos;
  vterm_state_get_cursorpos(vterm_obtain_state(vt_), &pos);
  return pos.col + 1;
}

std::string VtermTextScreen::keyBytes(std::string_view pcKey) {
  const auto key = terminalKeyForPcKey(pcKey);
  return (key ? terminalKeyBytes(*key) : std::string()) + takeTerminalReplies();
}

std::string VtermTextScreen::takeTerminalReplies() {
  std::string out = std::move(heldReplies_);
  heldReplies_.clear();
  std::array<char, 256> buffer;
  while (const std::size_t n = vterm_output_read(vt_, buffer.data(), buffer.size()))
    out.append(buffer.data(), n);
  return out;
}

}  // namespace vant::pc
