#pragma once
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace vant::pc {

// Watches a program's output on its way into libvterm and adds the sequences that make the
// library behave as xterm where it falls short:
// - saving the cursor (ESC 7, CSI s, DECSET 1048/1049) also saves the character sets and
//   the shift state, and restoring brings them back; CSI s and CSI u work as ESC 7 and ESC 8;
// - dim (SGR 2) and concealed (SGR 8), which the library ignores, are carried in its font
//   attribute (SGR 10-13), which no program needs here: font = dim + 2 * concealed;
// - switching the column mode (DECCOLM) clears the screen, resets the margins and homes
//   the cursor.
// It keeps its parse state between writes, so a sequence may be cut anywhere.
class VtermStreamFixer {
 public:
  static constexpr int kDimFont = 1;
  static constexpr int kConcealFont = 2;

  // Scans from the start of bytes up to the first point where something must be added:
  // pass on `pass` bytes, then `insert` (empty when the whole input passes as it is), then
  // leave out `drop` bytes.
  struct Cut {
    std::size_t pass = 0;
    std::size_t drop = 0;
  };
  Cut scan(std::string_view bytes, std::string& insert);

 private:
  enum class Parse { Ground, Escape, Designate, EscIntermediate, Csi, String, StringEscape };
  struct Charsets {
    std::array<char, 4> designated{'B', 'B', 'B', 'B'};
    int shift = 0;  // the set invoked into GL
    bool dim = false;
    bool conceal = false;
  };

  // Each returns true when it put something into insert.
  bool escape(char final, std::string& insert);
  bool csi(char final, std::string& insert);
  bool sgr(std::string& insert);
  void save() { saved_ = now_; }
  void restore(std::string& insert);
  void appendFont(std::string& insert) const;
  void resetCsi();

  Parse parse_ = Parse::Ground;
  bool dropFinal_ = false;  // the sequence's final byte is replaced by the insert
  int designating_ = 0;
  bool designateOdd_ = false;  // an intermediate byte: a set this library does not know
  static constexpr std::size_t kMaxParams = 32;
  std::array<long, kMaxParams> params_{};
  std::array<bool, kMaxParams> subParam_{};  // followed by ':'
  std::size_t paramCount_ = 0;
  bool paramStarted_ = false;
  char leader_ = 0;
  char intermediate_ = 0;
  Charsets now_;
  Charsets saved_;
  bool leftRightMargins_ = false;  // DECLRMM: CSI s sets margins instead of saving
};

}  // namespace vant::pc
