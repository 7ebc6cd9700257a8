// The interpreter's command lines: pipes, redirections, quotes, carets and the detach mark; and
// the tail of a Linux program split into its words.
#include <cstddef>
#include <cstdint>

#include "FuzzFolder.h"
#include "pc/command/CommandParser.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using vant::fuzz::require;
  const std::string_view line = vant::fuzz::bytesOf(data, size);
  if (const auto pipeline = vant::pc::parseCommandLine(line)) {
    require(!pipeline->empty());
    std::size_t taken = 0;
    for (const vant::pc::SimpleCommand& command : *pipeline) {
      // Only a line of one command is detached.
      require(!command.detached || pipeline->size() == 1);
      taken += command.text.size() + command.inputFile.size() + command.outputFile.size();
      vant::pc::splitPosixWords(command.text);
    }
    // Everything comes from the line; escapes and marks only take away.
    require(taken <= line.size());
  }
  std::size_t letters = 0;
  for (const std::string& word : vant::pc::splitPosixWords(line)) letters += word.size();
  require(letters <= line.size());
  return 0;
}
