#pragma once
#include <concepts>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace vant::files {

// Every line of a data file ends with this; readers also take a bare LF.
inline constexpr std::string_view kLineEnd = "\r\n";

// Bool and char are left out: a flag or a letter written as a number is a mistake.
template <typename T>
concept RecordNumber = std::is_arithmetic_v<T> && !std::same_as<T, bool> && !std::same_as<T, char>;

// One item of a quoted-record line: a string or a number. Implicit so that a record can be
// written as a braced list of mixed items.
class RecordItem {
 public:
  RecordItem(std::string_view text) : value_(std::string(text)) {}
  RecordItem(const char* text) : value_(std::string(text)) {}
  RecordItem(const std::string& text) : value_(text) {}
  // A template so that the literal 0 is a number, not a null string.
  template <RecordNumber T>
  RecordItem(T number) : value_(static_cast<double>(number)) {}

  const std::variant<std::string, double>& value() const { return value_; }

 private:
  std::variant<std::string, double> value_;
};

// The functions below return one whole line, line end included, so a file is their concatenation.

// Items separated by commas; strings in double quotes, numbers as their plain decimal text.
// A double quote inside a string is written as an apostrophe, since on reading it would end the
// item early and the line would read back as something else.
std::string quotedRecordLine(std::initializer_list<RecordItem> items);

// A number alone on a line: a blank (or "-") before its plain decimal text and a blank after it.
std::string plainNumberLine(double number);

// A text written unchanged.
std::string plainLine(std::string_view text);

}  // namespace vant::files
