#include "launcher/Installation.h"

#include <cstdlib>
#include <fstream>

#include "pc/video/RomFonts.h"

namespace vant::launcher {

std::filesystem::path defaultInstallDir() {
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) {
    return std::filesystem::path(data) / "vant";
  }
  const char* home = std::getenv("HOME");
  return std::filesystem::path(home && *home ? home : ".") / ".local" / "share" / "vant";
}

std::string ensureInstallation(const std::filesystem::path& dir) {
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (!std::filesystem::is_directory(dir, ec)) {
    return "cannot create the installation directory " + dir.string();
  }
  const auto font = dir / "orvlfont.ifo";
  if (!std::filesystem::exists(font, ec)) {
    const auto image = pc::shippedBannerFontImage();
    std::ofstream out(font, std::ios::binary);
    out.write(reinterpret_cast<const char*>(image.data()), static_cast<std::streamsize>(image.size()));
    if (!out.flush()) return "cannot write " + font.string();
  }
  return {};
}

}  // namespace vant::launcher
