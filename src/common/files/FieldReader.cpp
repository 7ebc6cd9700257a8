/*
 * Walks a byte buffer item by item: an item ends at a comma or a line end (LF or CR LF), blanks
 * before it are skipped, and a quoted item runs to its closing quote or the line end. pos_ is the
 * one cursor that readString, readNumber and readLine advance; atEnd and nextItemStart only look
 * ahead from it. When a problems list is attached, faults are noted with a line number counted
 * from the byte offset.
 */
#include "common/files/FieldReader.h"

#include <algorithm>

#include "common/files/NumericValue.h"

namespace vant::files {

void FieldReader::note(std::size_t pos, std::string text) {
  if (!problems_) return;
  // Counts the LFs before pos, so each note costs time linear in pos; with firstLine_ 5 and two
  // LFs before pos the line is 7.
  const auto lineEnds =
      std::count(bytes_.begin(), bytes_.begin() + static_cast<std::ptrdiff_t>(pos), '\n');
  problems_->push_back({firstLine_ + static_cast<int>(lineEnds), std::move(text)});
}

std::size_t FieldReader::lineEndLength(std::size_t pos) const {
  if (pos < bytes_.size() && bytes_[pos] == '\n') return 1;
  // A CR counts only when an LF follows it; a lone CR is item text.
  if (pos + 1 < bytes_.size() && bytes_[pos] == '\r' && bytes_[pos + 1] == '\n') return 2;
  return 0;
}

// Drops the rest of the item up to and including the next comma or line end, so text after a
// closing quote is discarded.
void FieldReader::skipPastSeparator() {
  while (pos_ < bytes_.size()) {
    if (bytes_[pos_] == ',') {
      ++pos_;
      return;
    }
    if (const std::size_t n = lineEndLength(pos_)) {
      pos_ += n;
      return;
    }
    ++pos_;
  }
}

std::size_t FieldReader::nextItemStart() const {
  std::size_t pos = pos_;
  while (pos < bytes_.size()) {
    if (bytes_[pos] == ' ') {
      ++pos;
    } else if (const std::size_t n = lineEndLength(pos)) {
      pos += n;
    } else {
      break;
    }
  }
  return pos;
}

std::optional<std::string> FieldReader::readString() {
  if (atEnd()) return std::nullopt;
  // Only blanks: a line end here ends an empty item, so an empty line reads as "".
  while (pos_ < bytes_.size() && bytes_[pos_] == ' ') ++pos_;

  std::string item;
  // pos_ is below bytes_.size() here: atEnd found a byte at or after it that is neither a blank
  // nor a line end.
  lastQuoted_ = bytes_[pos_] == '"';
  if (lastQuoted_) {
    const std::size_t start = pos_++;
    // A missing closing quote ends the item at the line end, not at the end of the file.
    while (pos_ < bytes_.size() && bytes_[pos_] != '"' && lineEndLength(pos_) == 0) {
      item += bytes_[pos_++];
    }
    if (problems_) {
      if (pos_ >= bytes_.size() || bytes_[pos_] != '"') {
        note(start,
             "the quote is not closed: the item runs to the line end, with the commas "
             "and items after the quote in it");
      } else {
        std::size_t after = pos_ + 1;
        while (after < bytes_.size() && bytes_[after] == ' ') ++after;
        if (after < bytes_.size() && bytes_[after] != ',' && lineEndLength(after) == 0)
          note(after, "text after the closing quote is not read: \"" + item + "\"");
      }
    }
    skipPastSeparator();
    return item;
  }
  while (pos_ < bytes_.size() && bytes_[pos_] != ',' && lineEndLength(pos_) == 0) {
    item += bytes_[pos_++];
  }
  skipPastSeparator();
  // Only unquoted items lose trailing blanks; a quoted item keeps its inner spaces.
  item.erase(item.find_last_not_of(' ') + 1);
  return item;
}

std::optional<double> FieldReader::readNumber() {
  // The item's start is taken before readString moves pos_, so a note points at the item rather
  // than past it.
  const std::size_t start = nextItemStart();
  const std::optional<std::string> item = readString();
  if (!item) return std::nullopt;
  // An empty item is not noted.
  if (problems_ && !item->empty() && !leadingNumber(*item))
    note(start, "a text where a number belongs: \"" + *item + "\" (read as 0)");
  return numericValue(*item);
}

std::optional<std::string> FieldReader::readLine() {
  // Takes raw bytes up to the line end, commas and quotes included, and consumes the line end.
  if (pos_ >= bytes_.size()) return std::nullopt;
  std::string line;
  while (pos_ < bytes_.size()) {
    if (const std::size_t n = lineEndLength(pos_)) {
      pos_ += n;
      break;
    }
    line += bytes_[pos_++];
  }
  return line;
}

bool FieldReader::atEnd() const {
  return nextItemStart() >= bytes_.size();
}

}  // namespace vant::files
