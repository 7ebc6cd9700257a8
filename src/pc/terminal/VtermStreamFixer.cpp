/*
 * Tracks a program's output byte by byte through a small escape-sequence state machine, and stops
 * where libvterm departs from xterm so the caller can splice in extra sequences. scan parses until
 * escape, csi or sgr writes into insert. It then reports how many bytes to pass and whether the
 * final byte is dropped; the caller feeds those bytes and the insert, then calls scan again on the
 * rest. Character sets, shift, dim and conceal live in now_. save copies them to saved_, and
 * restore puts them back and sends them again as designations and a shift.
 */
#include "pc/terminal/VtermStreamFixer.h"

namespace vant::pc {
namespace {

constexpr char kEsc = 0x1B;
// Once a parameter reaches this, further digits stop growing it, so a long run of digits cannot
// overflow a long.
constexpr long kMaxParam = 65535;

// Only these finals are recorded on designation; any other final leaves the slot's set as it was.
bool knownCharset(char final) {
  return final == '0' || final == 'A' || final == 'B';
}

}  // namespace

VtermStreamFixer::Cut VtermStreamFixer::scan(std::string_view bytes, std::string& insert) {
  // insert and dropFinal_ describe only the cut this call returns, so both start empty.
  insert.clear();
  dropFinal_ = false;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const char ch = bytes[i];
    const auto byte = static_cast<unsigned char>(ch);
    // Controls act in every state but strings; CAN and SUB abandon a sequence.
    if (parse_ != Parse::String && parse_ != Parse::StringEscape && byte < 0x20 && ch != kEsc) {
      // CAN and SUB return to ground; SO and SI lock G1 and G0 into GL, recorded as shift 1 and 0.
      if (ch == 0x18 || ch == 0x1A) parse_ = Parse::Ground;
      if (ch == 0x0E) now_.shift = 1;
      if (ch == 0x0F) now_.shift = 0;
      continue;
    }
    bool added = false;
    switch (parse_) {
      case Parse::Ground:
        if (ch == kEsc) parse_ = Parse::Escape;
        break;
      case Parse::Escape:
        parse_ = Parse::Ground;
        if (ch == kEsc) {
          parse_ = Parse::Escape;
        } else if (ch == '[') {
          resetCsi();
          parse_ = Parse::Csi;
        } else if (ch == ']' || ch == 'P') {
          parse_ = Parse::String;
        } else if (ch == '(' || ch == ')' || ch == '*' || ch == '+') {
          // G0 to G3 as 0 to 3: the slot the coming final byte fills.
          designating_ = ch == '(' ? 0 : ch == ')' ? 1 : ch == '*' ? 2 : 3;
          designateOdd_ = false;
          parse_ = Parse::Designate;
        } else if (byte >= 0x20 && byte <= 0x2F) {
          parse_ = Parse::EscIntermediate;
        } else {
          // A final byte: of these, ESC 7, ESC 8, RIS and the locking shifts are tracked.
          added = escape(ch, insert);
        }
        break;
      case Parse::Designate:
        if (ch == kEsc) {
          parse_ = Parse::Escape;
        } else if (byte >= 0x20 && byte <= 0x2F) {
          designateOdd_ = true;
        } else {
          parse_ = Parse::Ground;
          // A designation carrying an intermediate byte is skipped, and the slot keeps its set.
          if (!designateOdd_ && knownCharset(ch))
            now_.designated[static_cast<std::size_t>(designating_)] = ch;
        }
        break;
      case Parse::EscIntermediate:
        if (ch == kEsc)
          parse_ = Parse::Escape;
        else if (byte >= 0x30)
          parse_ = Parse::Ground;
        break;
      case Parse::Csi:
        if (ch == kEsc) {
          parse_ = Parse::Escape;
        } else if (ch >= '0' && ch <= '9') {
          // The first digit opens parameter 1; -1 means no digits yet, so "12" goes -1, 1, 12.
          if (paramCount_ == 0) paramCount_ = 1;
          long& p = params_[paramCount_ - 1];
          p = p < 0 ? ch - '0' : p >= kMaxParam ? kMaxParam : p * 10 + (ch - '0');
          paramStarted_ = true;
        } else if (ch == ';' || ch == ':') {
          if (paramCount_ == 0) paramCount_ = 1;
          // Marks whether the current parameter is followed by a sub-parameter, which sgr uses to
          // skip colour arguments.
          subParam_[paramCount_ - 1] = ch == ':';
          if (paramCount_ < kMaxParams) params_[paramCount_++] = -1;
          paramStarted_ = false;
        } else if (byte >= 0x3C && byte <= 0x3F) {
          // A private leader such as '?' counts only before the first parameter.
          if (paramCount_ == 0 && !paramStarted_) leader_ = ch;
        } else if (byte >= 0x20 && byte <= 0x2F) {
          intermediate_ = ch;
        } else {
          // Any other byte is the final one, and csi judges the finished sequence.
          parse_ = Parse::Ground;
          added = csi(ch, insert);
        }
        break;
      case Parse::String:
        // BEL, CAN or SUB ends an OSC or DCS string; its content is not read.
        if (ch == 0x07 || ch == 0x18 || ch == 0x1A)
          parse_ = Parse::Ground;
        else if (ch == kEsc)
          parse_ = Parse::StringEscape;
        break;
      case Parse::StringEscape:
        // ESC \ ends the string; any other escape ends it and starts anew.
        parse_ = Parse::Escape;
        if (ch == '\\') {
          parse_ = Parse::Ground;
        } else {
          // The byte is handled again in the Escape state; at i of 0 the unsigned wrap and the
          // loop's increment bring it back to 0.
          --i;
          continue;
        }
        break;
    }
    // Stops at the first sequence that added something: with dropFinal_ the final byte at i is
    // withheld and replaced, otherwise it passes and the insert follows it.
    if (added) return dropFinal_ ? Cut{i, 1} : Cut{i + 1, 0};
  }
  return {bytes.size(), 0};
}

void VtermStreamFixer::resetCsi() {
  // -1 marks an omitted parameter, which param and sgr read as the default.
  params_.fill(-1);
  subParam_.fill(false);
  paramCount_ = 0;
  paramStarted_ = false;
  leader_ = 0;
  intermediate_ = 0;
}

// True only for ESC 8, whose restore must follow the library's own restore.
bool VtermStreamFixer::escape(char final, std::string& insert) {
  switch (final) {
    case '7':
      save();
      return false;
    case '8':
      restore(insert);
      return true;
    case 'c':
      // RIS returns every set and the shift to the defaults and turns DECLRMM off.
      now_ = saved_ = Charsets{};
      leftRightMargins_ = false;
      return false;
    case 'n':
      now_.shift = 2;
      return false;
    case 'o':
      now_.shift = 3;
      return false;
    default:
      return false;
  }
}

bool VtermStreamFixer::csi(char final, std::string& insert) {
  const auto param = [&](std::size_t i) { return i < paramCount_ ? params_[i] : -1; };
  // DECSTR resets now_ (sets, shift, dim and conceal) but leaves saved_.
  if (intermediate_ == '!' && final == 'p' && leader_ == 0) {  // DECSTR
    now_ = Charsets{};
    return false;
  }
  if (intermediate_ != 0) return false;
  if (leader_ == 0 && final == 'm') return sgr(insert);
  // The library takes CSI s for DECSLRM (which homes the cursor) even without DECLRMM, and
  // knows no CSI u: both become DECSC and DECRC in place of their final byte. The escape
  // that starts them ends the sequence the library has begun.
  if (leader_ == 0 && paramCount_ == 0 && final == 's' && !leftRightMargins_) {
    save();
    insert +=
        "\x1b"
        "7";
    dropFinal_ = true;
    return true;
  }
  if (leader_ == 0 && paramCount_ == 0 && final == 'u') {
    insert +=
        "\x1b"
        "8";
    restore(insert);
    dropFinal_ = true;
    return true;
  }
  // Several modes may come in one sequence; restore and the column clear run after the loop, so
  // one insert covers them all.
  if (leader_ == '?' && (final == 'h' || final == 'l')) {
    const bool set = final == 'h';
    bool columns = false;
    bool restored = false;
    for (std::size_t i = 0; i < paramCount_; ++i) {
      switch (param(i)) {
        case 3:
          columns = true;
          break;
        case 69:
          leftRightMargins_ = set;
          break;
        case 1048:
        case 1049:
          if (set)
            save();
          else
            restored = true;
          break;
        default:
          break;
      }
    }
    if (restored) restore(insert);
    if (columns) {
      // The margins go, as on xterm: top and bottom, then left and right where set.
      insert += "\x1b[r";
      if (leftRightMargins_) insert += "\x1b[s";
      insert += "\x1b[2J\x1b[H";
    }
    // The sequence itself always passes; true only when something must follow it.
    return !insert.empty();
  }
  return false;
}

bool VtermStreamFixer::sgr(std::string& insert) {
  // A bare CSI m resets every attribute, so it also clears dim and conceal and sends the font
  // again.
  bool touched = paramCount_ == 0;
  if (paramCount_ == 0) now_.dim = now_.conceal = false;
  for (std::size_t i = 0; i < paramCount_; ++i) {
    const long p = params_[i] < 0 ? 0 : params_[i];
    const bool hasSub = subParam_[i];
    // An extended colour's own numbers are no attributes.
    if (p == 38 || p == 48 || p == 58) {
      if (hasSub) {
        while (i + 1 < paramCount_ && subParam_[i]) ++i;
      } else if (i + 1 < paramCount_) {
        // Colon-less forms skip their arguments: 38;5;n skips two and 38;2;r;g;b four, so the 8 in
        // 38;5;8 is not read as concealed.
        i += params_[i + 1] == 5 ? 2 : params_[i + 1] == 2 ? 4 : 1;
      }
      continue;
    }
    while (i + 1 < paramCount_ && subParam_[i]) ++i;
    if (p == 0 || p == 22) now_.dim = false;
    if (p == 0 || p == 28) now_.conceal = false;
    if (p == 2) now_.dim = true;
    if (p == 8) now_.conceal = true;
    // Font parameters 10-19 count too, because a program's font choice would overwrite the font
    // carrying dim and conceal.
    touched |= p == 0 || p == 2 || p == 8 || p == 22 || p == 28 || (p >= 10 && p <= 19);
  }
  if (!touched) return false;
  appendFont(insert);
  return true;
}

void VtermStreamFixer::appendFont(std::string& insert) const {
  // Example: dim and concealed give font 3 and the insert ESC [13m.
  const int font = (now_.dim ? kDimFont : 0) + (now_.conceal ? kConcealFont : 0);
  insert += "\x1b[1";
  insert += static_cast<char>('0' + font);
  insert += 'm';
}

void VtermStreamFixer::restore(std::string& insert) {
  // The library restores the pen (with its font) itself.
  now_ = saved_;
  static constexpr std::array<char, 4> kDesignators{'(', ')', '*', '+'};
  // G0 to G3 are designated again in order, then the shift is invoked again: SI, SO, LS2 or LS3
  // for shift 0 to 3.
  for (std::size_t g = 0; g < 4; ++g) {
    insert += kEsc;
    insert += kDesignators[g];
    insert += now_.designated[g];
  }
  static constexpr std::array<std::string_view, 4> kShifts{"\x0f", "\x0e", "\x1bn", "\x1bo"};
  insert += kShifts[static_cast<std::size_t>(now_.shift)];
}

}  // namespace vant::pc
