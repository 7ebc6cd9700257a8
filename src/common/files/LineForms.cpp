/*
 * Formats single data-file lines, each ending in CR LF: comma-separated quoted records, a number
 * on its own, or text unchanged.
 */
#include "common/files/LineForms.h"

#include "common/files/PlainDecimalText.h"

namespace vant::files {

std::string quotedRecordLine(std::initializer_list<RecordItem> items) {
  std::string line;
  bool first = true;
  for (const RecordItem& item : items) {
    if (!first) line += ',';
    first = false;
    if (const auto* text = std::get_if<std::string>(&item.value())) {
      line += '"';
      // He said "hi" is written as "He said 'hi'".
      for (char c : *text) line += c == '"' ? '\'' : c;
      line += '"';
    } else {
      line += plainDecimalText(std::get<double>(item.value()));
    }
  }
  line += kLineEnd;
  return line;
}

std::string plainNumberLine(double number) {
  const std::string text = plainDecimalText(number);
  // A blank stands where a minus sign would, so 5 gives " 5 \r\n" and -5 gives "-5 \r\n".
  std::string line = text.front() == '-' ? text : " " + text;
  line += ' ';
  line += kLineEnd;
  return line;
}

std::string plainLine(std::string_view text) {
  std::string line(text);
  line += kLineEnd;
  return line;
}

}  // namespace vant::files
