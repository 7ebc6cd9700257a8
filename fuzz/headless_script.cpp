// A headless script: every line an action or one ScriptError naming the first bad line.
#include <cstddef>
#include <cstdint>

#include "FuzzFolder.h"
#include "pc/backends/headless/Script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using vant::fuzz::require;
  try {
    const auto lines = vant::pc::parseScript(vant::fuzz::bytesOf(data, size));
    int last = 0;
    for (const vant::pc::ScriptLine& line : lines) {
      require(line.number > last);
      last = line.number;
    }
  } catch (const vant::pc::ScriptError&) {
  }
  return 0;
}
