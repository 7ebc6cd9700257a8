#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace vant::files {

// A fault in the form of a data file, at a line counted from 1.
struct ReadProblem {
  int line = 0;
  std::string text;

  bool operator==(const ReadProblem&) const = default;
};

// Reads the items of a text data file one after another, crossing line ends as needed, the way
// the old programs read a fixed list of items with one statement. Every read returns nullopt
// once the file has no item left.
class FieldReader {
 public:
  explicit FieldReader(std::string bytes) : bytes_(std::move(bytes)) {}
  // Diagnostic mode: reads exactly as above and also notes, in problems, every fault of form
  // it reads past (a quote left open, text after a closing quote, a number item that holds no
  // number), numbering the lines of bytes from firstLine.
  FieldReader(std::string bytes, std::vector<ReadProblem>& problems, int firstLine = 1)
      : bytes_(std::move(bytes)), problems_(&problems), firstLine_(firstLine) {}

  // A quoted item runs to its closing quote, commas included; anything after the quote up to
  // the next comma or line end is dropped. Any other item runs to the next comma or line end,
  // less its trailing blanks. Blanks before an item are skipped, line ends are not: an empty
  // line between items is an empty item (a file's empty date or root directory). nullopt once
  // only blanks and line ends remain.
  std::optional<std::string> readString();

  // The item read as above, converted as BASIC's VAL does (0 for an empty or non-numeric item).
  std::optional<double> readNumber();

  // The rest of the current line as it stands, without its line end.
  std::optional<std::string> readLine();

  // True when only blanks and line ends remain.
  bool atEnd() const;

  // Whether the last item read was written between quotes, as strings are.
  bool lastItemQuoted() const { return lastQuoted_; }

 private:
  void note(std::size_t pos, std::string text);

  std::size_t lineEndLength(std::size_t pos) const;
  std::size_t nextItemStart() const;
  void skipPastSeparator();

  std::string bytes_;
  std::size_t pos_ = 0;
  bool lastQuoted_ = false;
  std::vector<ReadProblem>* problems_ = nullptr;
  int firstLine_ = 1;
};

}  // namespace vant::files
