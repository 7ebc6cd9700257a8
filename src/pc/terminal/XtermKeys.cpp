/*
 * Turns terminal keys into the bytes xterm sends, and PC key strings (one code page 437 byte, or
 * NUL plus a BIOS scan code) into terminal keys. terminalKeyForPcKey reaches a TerminalKey through
 * a scan-code table or range arithmetic. xtermKeyBytes then renders it as UTF-8, a control
 * character, or a CSI or SS3 sequence with the modifier parameter. nextCodePoint decodes UTF-8 one
 * code point at a time and also drives paste filtering, which rewrites line breaks as CR. Nothing
 * here keeps state; the cursor-key mode is passed in by the caller.
 */
#include "pc/terminal/XtermKeys.h"

#include <array>

#include "pc/input/ScanCodes.h"
#include "pc/video/Cp437.h"

namespace vant::pc {
namespace {

constexpr std::string_view kEsc = "\x1b";

// Encodes one code point in one to four bytes chosen by its range; for example U+00E9 gives 0xC3
// 0xA9.
void appendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// The control character a key gives with Ctrl, as xterm has it: the letters, and the keys of
// the characters that cannot be typed otherwise (Ctrl+Space is NUL, Ctrl+\ the quit key).
std::optional<char> controlOf(char32_t c) {
  // A letter of either case keeps its low five bits, so 'c' (0x63) and 'C' (0x43) both give 0x03.
  if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) return static_cast<char>(c & 0x1F);
  switch (c) {
    case ' ':
    case '@':
    case '2':
      return '\0';
    case '[':
    case '3':
      return '\x1b';
    case '\\':
    case '4':
      return '\x1c';
    case ']':
    case '5':
      return '\x1d';
    case '^':
    case '~':
    case '6':
      return '\x1e';
    case '_':
    case '/':
    case '7':
      return '\x1f';
    case '?':
    case '8':
      return '\x7f';
    default:
      return std::nullopt;
  }
}

// xterm's modifier parameter is 1 plus 1 for Shift, 2 for Alt and 4 for Ctrl, so Ctrl+Shift gives
// 6. A value of 1 means no modifier, and callers leave it out of the sequence.
int modifierParameter(const TerminalKey& key) {
  return 1 + (key.shift ? 1 : 0) + (key.alt ? 2 : 0) + (key.ctrl ? 4 : 0);
}

// Keys that end in a letter: Esc [ A, Esc O A in application mode, Esc [ 1 ; m A modified.
std::string letterKey(char final, const TerminalKey& key, bool application) {
  const int m = modifierParameter(key);
  // Any modifier forces the CSI 1;m form, even in application mode: Ctrl+Up is Esc [ 1 ; 5 A.
  if (m > 1) return "\x1b[1;" + std::to_string(m) + final;
  return std::string(application ? "\x1bO" : "\x1b[") + final;
}

// Keys that end in a tilde: Esc [ 5 ~, Esc [ 5 ; m ~ modified.
std::string tildeKey(int number, const TerminalKey& key) {
  const int m = modifierParameter(key);
  std::string out = "\x1b[" + std::to_string(number);
  // For example Shift+PageUp has number 5 and m 2, giving Esc [ 5 ; 2 ~.
  if (m > 1) out += ";" + std::to_string(m);
  return out + "~";
}

std::string withAlt(const TerminalKey& key, std::string_view bytes) {
  // Alt as Meta puts an Esc in front of the key's own bytes.
  return key.alt ? std::string(kEsc).append(bytes) : std::string(bytes);
}

std::string characterBytes(const TerminalKey& key) {
  const char32_t c = key.character;
  // NUL, values past U+10FFFF and UTF-16 surrogates send nothing.
  if (c == 0 || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return {};
  std::string out;
  if (key.alt) out += kEsc;
  if (key.ctrl) {
    // With Alt also held, the Esc already in out comes before the control byte. Ctrl with a
    // character that has no control form falls through and sends the character itself.
    if (const auto control = controlOf(c)) return out += *control;
  }
  appendUtf8(out, c);
  return out;
}

std::string functionBytes(const TerminalKey& key) {
  // F1-F4 are the VT100's PF keys; from F5 on the numbers skip as on the VT220.
  static constexpr std::array<int, 8> kNumbers{15, 17, 18, 19, 20, 21, 23, 24};
  if (key.function >= 1 && key.function <= 4) {
    // F1-F4 end in P, Q, R and S and always use the Esc O form when unmodified, so F2 is Esc O Q.
    // With a modifier they become Esc [ 1 ; m Q.
    const char final = static_cast<char>('P' + key.function - 1);
    return letterKey(final, key, true);
  }
  if (key.function >= 5 && key.function <= 12)
    return tildeKey(kNumbers[static_cast<std::size_t>(key.function - 5)], key);
  // Function number 0 and numbers past 12 send nothing.
  return {};
}

}  // namespace

// Enter, Tab, Backspace and Escape take modifiers only as a leading Esc for Alt. The exceptions
// are Ctrl+Backspace, which sends BS instead of DEL, and Shift+Tab, which is the back-tab sequence
// Esc [ Z.
std::string xtermKeyBytes(const TerminalKey& key, bool applicationCursor) {
  switch (key.key) {
    case XtermKey::None:
      return {};
    case XtermKey::Character:
      return characterBytes(key);
    case XtermKey::Enter:
      return withAlt(key, "\r");
    case XtermKey::Tab:
      return withAlt(key, key.shift ? "\x1b[Z" : "\t");
    case XtermKey::Backspace:
      return withAlt(key, key.ctrl ? "\b" : "\x7f");
    case XtermKey::Escape:
      return withAlt(key, kEsc);
    case XtermKey::Up:
      return letterKey('A', key, applicationCursor);
    case XtermKey::Down:
      return letterKey('B', key, applicationCursor);
    case XtermKey::Right:
      return letterKey('C', key, applicationCursor);
    case XtermKey::Left:
      return letterKey('D', key, applicationCursor);
    case XtermKey::Home:
      return letterKey('H', key, applicationCursor);
    case XtermKey::End:
      return letterKey('F', key, applicationCursor);
    case XtermKey::Insert:
      return tildeKey(2, key);
    case XtermKey::Delete:
      return tildeKey(3, key);
    case XtermKey::PageUp:
      return tildeKey(5, key);
    case XtermKey::PageDown:
      return tildeKey(6, key);
    case XtermKey::Function:
      return functionBytes(key);
  }
  // Reached only for a value outside the enumeration.
  return {};
}

namespace {

// One row of the scan-code table: a scan code and the terminal key, with modifiers, that it stands
// for.
struct PcScanKey {
  unsigned char scan;
  XtermKey key;
  int function;
  bool shift, alt, ctrl;
};

// The BIOS's extended keys, its enhanced keyboard's among them (F11, F12, Ctrl and Alt with
// the grey keys).
constexpr PcScanKey kPcScanKeys[] = {
    {scan::kShiftTab, XtermKey::Tab, 0, true, false, false},
    {scan::kHome, XtermKey::Home, 0, false, false, false},
    {scan::kUp, XtermKey::Up, 0, false, false, false},
    {scan::kPgUp, XtermKey::PageUp, 0, false, false, false},
    {scan::kLeft, XtermKey::Left, 0, false, false, false},
    {scan::kRight, XtermKey::Right, 0, false, false, false},
    {scan::kEnd, XtermKey::End, 0, false, false, false},
    {scan::kDown, XtermKey::Down, 0, false, false, false},
    {scan::kPgDn, XtermKey::PageDown, 0, false, false, false},
    {scan::kIns, XtermKey::Insert, 0, false, false, false},
    {scan::kDel, XtermKey::Delete, 0, false, false, false},
    {115, XtermKey::Left, 0, false, false, true},
    {116, XtermKey::Right, 0, false, false, true},
    {117, XtermKey::End, 0, false, false, true},
    {118, XtermKey::PageDown, 0, false, false, true},
    {119, XtermKey::Home, 0, false, false, true},
    {132, XtermKey::PageUp, 0, false, false, true},
    {133, XtermKey::Function, 11, false, false, false},
    {134, XtermKey::Function, 12, false, false, false},
    {135, XtermKey::Function, 11, true, false, false},
    {136, XtermKey::Function, 12, true, false, false},
    {137, XtermKey::Function, 11, false, false, true},
    {138, XtermKey::Function, 12, false, false, true},
    {139, XtermKey::Function, 11, false, true, false},
    {140, XtermKey::Function, 12, false, true, false},
    {141, XtermKey::Up, 0, false, false, true},
    {145, XtermKey::Down, 0, false, false, true},
    {146, XtermKey::Insert, 0, false, false, true},
    {147, XtermKey::Delete, 0, false, false, true},
    {151, XtermKey::Home, 0, false, true, false},
    {152, XtermKey::Up, 0, false, true, false},
    {153, XtermKey::PageUp, 0, false, true, false},
    {155, XtermKey::Left, 0, false, true, false},
    {157, XtermKey::Right, 0, false, true, false},
    {159, XtermKey::End, 0, false, true, false},
    {160, XtermKey::Down, 0, false, true, false},
    {161, XtermKey::PageDown, 0, false, true, false},
    {162, XtermKey::Insert, 0, false, true, false},
    {163, XtermKey::Delete, 0, false, true, false},
};

// The table is searched first. Other scan codes are tried as ten-code ranges: F1-F10 plain, with
// Shift, with Ctrl and with Alt, then Alt with the digit row, then Alt with a letter.
std::optional<TerminalKey> terminalKeyForScan(int scanCode) {
  for (const PcScanKey& k : kPcScanKeys) {
    if (k.scan == scanCode) return TerminalKey{k.key, 0, k.function, k.shift, k.alt, k.ctrl};
  }
  TerminalKey key{XtermKey::Function};
  const auto functionFrom = [&](int first, int n) {
    return scanCode >= first && scanCode < first + n;
  };
  if (functionFrom(scan::kF1, 10)) {
    key.function = scanCode - scan::kF1 + 1;
  } else if (functionFrom(scan::kShiftF1, 10)) {
    key.function = scanCode - scan::kShiftF1 + 1, key.shift = true;
  } else if (functionFrom(scan::kCtrlF1, 10)) {
    key.function = scanCode - scan::kCtrlF1 + 1, key.ctrl = true;
  } else if (functionFrom(scan::kAltF1, 10)) {
    key.function = scanCode - scan::kAltF1 + 1, key.alt = true;
  } else if (functionFrom(scan::kAlt1, 10)) {
    // The digit row runs 1 to 0, so scan::kAlt1 + 9 is Alt+0.
    return TerminalKey{XtermKey::Character, U"1234567890"[scanCode - scan::kAlt1], 0, false, true};
  } else {
    // Alt+letter: the letter keys in the keyboard's row order.
    constexpr std::string_view kRows[] = {"qwertyuiop", "asdfghjkl", "zxcvbnm"};
    constexpr int kFirstScan[] = {scan::kQ, scan::kA, scan::kZ};
    for (int r = 0; r < 3; ++r) {
      const int n = static_cast<int>(kRows[r].size());
      // Each row covers as many scan codes as it has letters, counted from its first letter's
      // code: scan::kA + 2 is Alt+d.
      if (functionFrom(kFirstScan[r], n)) {
        const char letter = kRows[r][static_cast<std::size_t>(scanCode - kFirstScan[r])];
        return TerminalKey{XtermKey::Character, static_cast<char32_t>(letter), 0, false, true};
      }
    }
    // A scan code matching nothing above has no terminal key.
    return std::nullopt;
  }
  return key;
}

}  // namespace

// The lead byte sets the length and supplies its payload bits. Bytes 0xF8 and up, stray
// continuation bytes and the leads 0xC0 and 0xC1 give U+FFFD and use one byte. For example 0xE2
// 0x82 0xAC starts with c = 2, each continuation adds six bits, and the result is U+20AC.
char32_t nextCodePoint(std::string_view& utf8) {
  const auto lead = static_cast<unsigned char>(utf8[0]);
  std::size_t length = 1;
  char32_t c = lead;
  if (lead >= 0xF8)
    c = 0xFFFD;
  else if (lead >= 0xF0)
    length = 4, c = lead & 0x07;
  else if (lead >= 0xE0)
    length = 3, c = lead & 0x0F;
  else if (lead >= 0xC2 && lead < 0xE0)
    length = 2, c = lead & 0x1F;
  else if (lead >= 0x80)
    c = 0xFFFD;
  // A sequence cut short by the end of the text consumes the rest and yields U+FFFD.
  if (length > utf8.size()) {
    utf8.remove_prefix(utf8.size());
    return 0xFFFD;
  }
  for (std::size_t k = 1; k < length; ++k) {
    const auto next = static_cast<unsigned char>(utf8[k]);
    // A byte that is not a continuation ends the sequence before it, so that byte is decoded next
    // as a lead of its own.
    if ((next & 0xC0) != 0x80) {
      utf8.remove_prefix(k);
      return 0xFFFD;
    }
    c = (c << 6) | (next & 0x3F);
  }
  utf8.remove_prefix(length);
  return c;
}

std::string xtermPasteText(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  while (!utf8.empty()) {
    const char32_t c = nextCodePoint(utf8);
    // The CR of a CR LF pair is skipped, so the LF alone becomes the single CR.
    if (c == '\r' && !utf8.empty() && utf8[0] == '\n') continue;  // CR LF: one Enter
    // A lone CR or LF becomes CR. Besides line breaks, only tab and printable code points are
    // kept: DEL, the C1 range 0x80-0x9F and the U+FFFD of malformed input are dropped.
    if (c == '\n' || c == '\r')
      out += '\r';
    else if (c == '\t' || (c >= 0x20 && c != 0x7F && !(c >= 0x80 && c < 0xA0) && c != 0xFFFD))
      appendUtf8(out, c);
  }
  return out;
}

// A two-byte key starting with NUL is an extended key named by its scan code; any other key must
// be a single byte.
std::optional<TerminalKey> terminalKeyForPcKey(std::string_view pcKey) {
  if (pcKey.size() == 2 && pcKey[0] == '\0')
    return terminalKeyForScan(static_cast<unsigned char>(pcKey[1]));
  if (pcKey.size() != 1) return std::nullopt;
  const auto code = static_cast<std::uint8_t>(pcKey[0]);
  switch (code) {
    case '\r':
      return TerminalKey{XtermKey::Enter};
    case '\b':
      return TerminalKey{XtermKey::Backspace};
    case '\t':
      return TerminalKey{XtermKey::Tab};
    case 0x1B:
      return TerminalKey{XtermKey::Escape};
    default:
      break;
  }
  // The other control codes are Ctrl with their key: Ctrl+C, Ctrl+\.
  if (code < 0x20) {
    // The codes left after the switch map as follows: 1-26 become Ctrl with a lowercase letter (3
    // is Ctrl+c). The others become Ctrl with '@' plus the code: 0 is Ctrl+@ and 28 is Ctrl+\.
    const char32_t c = code >= 1 && code <= 26 ? U'a' + code - 1 : U'@' + code;
    return TerminalKey{XtermKey::Character, c, 0, false, false, true};
  }
  // Each byte from 0x20 up is a code page 437 character, converted to its Unicode code point.
  return TerminalKey{XtermKey::Character, cp437ToUnicode(code)};
}

}  // namespace vant::pc
