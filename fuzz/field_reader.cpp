// The field reader on any bytes, driven by a list of reads taken from the input's head; and
// quoted-record lines built from the input, which must read back as they were written.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzFolder.h"
#include "common/files/FieldReader.h"
#include "common/files/LineForms.h"
#include "common/files/NumericValue.h"
#include "common/files/PlainDecimalText.h"

namespace {

using vant::fuzz::require;
namespace files = vant::files;

void readAsTold(std::string_view input) {
  // First byte: how many reads; then one byte per read naming it; the rest is the file.
  const std::size_t count = input.empty() ? 0 : static_cast<unsigned char>(input[0]) % 32;
  input.remove_prefix(input.empty() ? 0 : 1);
  const std::string_view reads = input.substr(0, count);
  files::FieldReader reader{std::string(input.substr(reads.size()))};
  for (const char read : reads) {
    const bool atEnd = reader.atEnd();
    switch (static_cast<unsigned char>(read) % 3) {
      case 0:
        require(reader.readString().has_value() != atEnd);
        break;
      case 1:
        require(reader.readNumber().has_value() != atEnd);
        break;
      default:
        reader.readLine();
    }
  }
}

void writeThenRead(std::string_view input) {
  // A line end in a string item cannot be written; everything else must come back.
  std::string text;
  for (const char c : input.substr(0, 64)) {
    if (c != '\n') text += c == '"' ? '\'' : c;
  }
  const double number = files::numericValue(input);
  const std::string file = files::quotedRecordLine({text, number, text}) +
                           files::plainNumberLine(number) + files::quotedRecordLine({""});
  files::FieldReader reader(file);
  require(reader.readString() == text);
  require(files::sameDecimalText(reader.readNumber().value_or(-1), number));
  require(reader.readString() == text);
  require(files::sameDecimalText(reader.readNumber().value_or(-1), number));
  require(reader.readString() == std::string());
  require(reader.atEnd());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input = vant::fuzz::bytesOf(data, size);
  readAsTold(input);
  writeThenRead(input);
  return 0;
}
