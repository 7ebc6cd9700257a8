// vant.conf, vant's own settings: "key = value" lines, comments, and whatever else a user types.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzFolder.h"
#include "launcher/Settings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using vant::fuzz::require;
  std::string problem;
  const auto settings = vant::launcher::Settings::parse(vant::fuzz::bytesOf(data, size), problem);
  int last = 0;
  for (const auto& entry : settings.entries()) {
    require(!entry.key.empty() && entry.line > last);
    last = entry.line;
    for (const char c : entry.key) require(!(c >= 'A' && c <= 'Z'));
    require(settings.value(entry.key).has_value());
  }
  return 0;
}
