// A batch file as the interpreter reads it: its lines, each taken as a command line.
#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "FuzzFolder.h"
#include "pc/command/CommandParser.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using vant::fuzz::require;
  const std::string_view text = vant::fuzz::bytesOf(data, size);
  const auto lines = vant::pc::batchLines(text);
  const auto ends = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
  require(lines.size() <= ends + 1);
  std::size_t letters = 0;
  for (const std::string& line : lines) {
    require(line.find('\n') == std::string::npos);
    letters += line.size();
    if (const auto pipeline = vant::pc::parseCommandLine(line)) {
      for (const auto& command : *pipeline) vant::pc::splitPosixWords(command.text);
    }
  }
  require(letters + ends <= text.size());
  return 0;
}
