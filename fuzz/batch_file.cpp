// A batch file as the interpreter takes it: lines ended by CR LF or LF, each cut to a DOS
// command line's 127 characters and parsed as a command line, a Linux program's tail split
// into its words.
#include <cstddef>
#include <cstdint>

#include "FuzzFolder.h"
#include "pc/command/CommandParser.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using vant::fuzz::require;
  std::string_view text = vant::fuzz::bytesOf(data, size);
  while (!text.empty()) {
    const auto end = text.find('\n');
    std::string_view line = text.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    line = line.substr(0, 127);
    if (const auto pipeline = vant::pc::parseCommandLine(line)) {
      for (const auto& command : *pipeline) {
        require(command.text.size() <= line.size());
        vant::pc::splitPosixWords(command.text);
      }
    }
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return 0;
}
