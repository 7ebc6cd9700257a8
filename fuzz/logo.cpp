// ORVLLOGO.IFO, the user logo.
#include <cstddef>
#include <cstdint>

#include "FuzzFolder.h"
#include "common/files/LogoFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  namespace files = vant::files;
  using vant::fuzz::require;
  const auto& dir = vant::fuzz::folder().path();
  vant::fuzz::folder().put("ORVLLOGO.IFO", vant::fuzz::bytesOf(data, size));
  const auto logo = files::readLogo(dir);
  require(logo.has_value());
  // Any content must give a logo, and every line of it must be exactly kLogoWidth long, whatever
  // the file held.
  for (const auto& line : *logo) require(line.size() == files::kLogoWidth);
  return 0;
}
