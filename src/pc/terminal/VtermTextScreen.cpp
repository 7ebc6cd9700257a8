/*
 * Presents libvterm as the PC's text screen. PC-side output (clearing, colours, cursor moves,
 * CP437 text) becomes escape sequences, which pass through writeTerminalBytes past the stream
 * fixer and into libvterm in chunks. libvterm calls back to mark changes, follow cursor visibility
 * and the mouse mode, and hand over lines that scroll off. cell reads a place of the view back and
 * maps its colours and character onto VGA colours and CP437.
 */
#include "pc/terminal/VtermTextScreen.h"

#include <vterm.h>

#include <algorithm>
#include <array>

#include "pc/terminal/NearestVga.h"
#include "pc/terminal/VtermCells.h"
#include "pc/video/Cp437.h"
#include "pc/video/Palette.h"

namespace vant::pc {
namespace {

constexpr std::size_t kTerminalChunk = 4096;
constexpr char32_t kWideContinuation = 0xFFFFFFFF;

constexpr int kVgaToAnsi[8] = {0, 4, 2, 6, 1, 5, 3, 7};
constexpr int kAnsiToVga[8] = {0, 4, 2, 6, 1, 5, 3, 7};  // the swap is its own inverse

// Example: ANSI 9, bright red, is VGA 4 with the bright bit, 12.
int ansiToVga(int ansi) {
  return kAnsiToVga[ansi & 7] | (ansi & 8);
}

// The dark form of a colour: bright ones lose their intensity, light grey becomes dark
// grey; the dark colours have none darker that still shows.
int dimmed(int vga) {
  // Example: 12 becomes 4, 7 becomes 8, and 0-6 and 8 stay as they are.
  if (vga == 7) return 8;
  return vga > 8 ? vga - 8 : vga;
}

// The DEC line-drawing set's diamond, less-or-equal and greater-or-equal come from the
// library as forms the PC set lacks; it has these look-alikes.
char32_t plainForm(char32_t cp) {
  switch (cp) {
    case 0x25C6:
      return 0x2666;
    case 0x2A7D:
      return 0x2264;
    case 0x2A7E:
      return 0x2265;
    default:
      return cp;
  }
}

// Each callback finds the screen through the user pointer registered with kCallbacks, and returns
// 1 to libvterm.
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

// Positional, in VTermScreenCallbacks' order; the null slots are not handled here.
constexpr VTermScreenCallbacks kCallbacks{damage,  nullptr, moveCursor, setTermProp,
                                          nullptr, nullptr, pushLine,   nullptr};

// Example: sgr(14, 1) gives ESC [0;93;44m; the leading 0 resets every other attribute.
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
  // Indexed colours 0-15 get the VGA palette in ANSI order, so a program asking for ANSI red gets
  // VGA red.
  for (int ansi = 0; ansi < 16; ++ansi) {
    const Rgb c = kDefaultPalette[static_cast<std::size_t>(ansiToVga(ansi))];
    VTermColor colour;
    vterm_color_rgb(&colour, c.r, c.g, c.b);
    vterm_state_set_palette_color(state, ansi, &colour);
  }
  // Callbacks are set before the reset so its damage reaches this object; clear then paints with
  // the current colours.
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

// Example: ESC [ s with no left-right margin mode scans to pass 2, insert ESC 7 and drop 1, so
// libvterm sees ESC [ ESC 7.
void VtermTextScreen::writeTerminalBytes(std::string_view bytes) {
  while (!bytes.empty()) {
    const auto cut = fixer_.scan(bytes, fixes_);
    feed(bytes.substr(0, cut.pass));
    feed(fixes_);
    bytes.remove_prefix(cut.pass + cut.drop);
  }
  changed_ = true;
}

void VtermTextScreen::feed(std::string_view bytes) {
  // libvterm decodes a run of text into an array on the stack, as long as the run: a few
  // megabytes in one write overflow the stack. Its parser keeps partial sequences and
  // characters between writes, so any cut is safe.
  while (!bytes.empty()) {
    const std::size_t n = std::min(bytes.size(), kTerminalChunk);
    vterm_input_write(vt_, bytes.data(), n);
    bytes.remove_prefix(n);
  }
}

TextCell VtermTextScreen::cell(int row, int column) const {
  VTermScreenCell c{};
  if (row < 1 || row > kRows || column < 1 || column > kColumns ||
      !VtermCells::shown(*this, row, column, c)) {
    return {};
  }
  // The right half of a double-width character: the library keeps it in the left cell.
  bool rightHalf = false;
  // For a right half the left cell is read instead, and the cell is styled as the right half.
  if (c.chars[0] == kWideContinuation && column > 1 &&
      VtermCells::shown(*this, row, column - 1, c)) {
    rightHalf = true;
  }
  const auto colour = [&](VTermColor col, int fallback) {
    // Default colours become VGA light grey on black; indexed colours go through the xterm table,
    // and RGB colours go to the nearest VGA colour.
    if (VTERM_COLOR_IS_DEFAULT_FG(&col) || VTERM_COLOR_IS_DEFAULT_BG(&col)) return fallback;
    if (VTERM_COLOR_IS_INDEXED(&col)) return xterm256ToVga(col.indexed.idx);
    return nearestVga(Rgb{col.rgb.red, col.rgb.green, col.rgb.blue});
  };
  int fg = colour(c.fg, 7);
  int bg = colour(c.bg, 0);
  // Bold brightens only dark foregrounds.
  if (c.attrs.bold && fg < 8) fg += 8;
  if (c.attrs.font & VtermStreamFixer::kDimFont) fg = dimmed(fg);
  // Reverse and selection cancel out, so a selected reversed cell shows unreversed.
  if (c.attrs.reverse != selected(row, column)) std::swap(fg, bg);
  TextCell out{' ', static_cast<std::uint8_t>(fg), static_cast<std::uint8_t>(bg), 0, 0};
  // Concealed text shows as a blank in its colours, with no styles.
  if (c.attrs.font & VtermStreamFixer::kConcealFont) return out;
  if (c.attrs.underline == VTERM_UNDERLINE_DOUBLE)
    out.style |= kDoubleUnderline;
  else if (c.attrs.underline != VTERM_UNDERLINE_OFF)
    out.style |= kUnderline;
  if (c.attrs.strike) out.style |= kStrike;
  if (c.attrs.blink) out.style |= kBlink;
  if (c.width == 2) out.style |= rightHalf ? kWideRight : kWideLeft;
  const char32_t ch = plainForm(c.chars[0]);
  if (ch == 0 || ch == kWideContinuation) return out;
  // A character outside CP437 shows as '?', and its code point is kept in other.
  if (const auto code = unicodeToCp437(ch)) {
    out.code = *code;
  } else {
    out.code = '?';
    out.other = ch;
  }
  return out;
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
  // An unknown PC key sends only the pending replies.
  return (key ? terminalKeyBytes(*key) : std::string()) + takeTerminalReplies();
}

std::string VtermTextScreen::takeTerminalReplies() {
  // Held replies go first, so they reach the program in the order libvterm made them.
  std::string out = std::move(heldReplies_);
  heldReplies_.clear();
  std::array<char, 256> buffer;
  while (const std::size_t n = vterm_output_read(vt_, buffer.data(), buffer.size()))
    out.append(buffer.data(), n);
  return out;
}

}  // namespace vant::pc
