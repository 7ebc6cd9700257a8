// --check over one data file: the first byte picks the file, the rest is its content.
#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>

#include "FuzzFolder.h"
#include "common/files/DataFileCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using vant::fuzz::require;
  static constexpr std::array<const char*, 8> kNames{"PAGE1.DAT",   "CONFIG.IFO",   "TIME_EXE.DAT",
                                                     "MASTER.DAT",  "CDIRTREE.001", "ORVLLOGO.IFO",
                                                     "MODULE1.DAT", "WHERE123.DAT"};
  if (size == 0) return 0;
  // The first byte picks a name by remainder, so 0x0A % 8 = 2 gives TIME_EXE.DAT, and the rest of
  // the input is the content.
  const char* name = kNames[data[0] % kNames.size()];
  const auto& dir = vant::fuzz::folder().path();
  vant::fuzz::folder().put(name, vant::fuzz::bytesOf(data + 1, size - 1));
  for (const auto& problem : vant::files::checkDataFiles(dir)) {
    // Every problem reported must name a line from 1 up and carry text.
    require(problem.line >= 1 && !problem.text.empty());
  }
  std::error_code ignored;
  // Removed so the next input is checked alone, not beside files that earlier inputs left.
  std::filesystem::remove(dir / name, ignored);
  return 0;
}
