#include "launcher/Installation.h"

#include <cstdlib>
#include <fstream>

#include "common/files/ConfigFile.h"
#include "pc/video/RomFonts.h"

namespace vant::launcher {

std::filesystem::path defaultInstallDir() {
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) {
    return std::filesystem::path(data) / "vant";
  }
  const char* home = std::getenv("HOME");
  return std::filesystem::path(home && *home ? home : ".") / ".local" / "share" / "vant";
}

std::string ensureInstallation(const std::filesystem::path& dir, const DosPlace& place,
                               const files::PageFile& firstPage) {
  std::error_code ec;
  const bool fresh = !std::filesystem::exists(dir, ec);
  std::filesystem::create_directories(dir, ec);
  if (!std::filesystem::is_directory(dir, ec)) {
    return "cannot create the installation directory " + dir.string();
  }
  if (fresh) {
    if (!files::writeInstallConfig(dir, {place.drive, place.directory, "", "YES"})) {
      return "cannot write " + (dir / files::kConfigFile).string();
    }
    if (!files::writePageFile(dir, 1, firstPage)) {
      return "cannot write " + (dir / files::pageFileName(1)).string();
    }
  }
  const auto font = dir / "orvlfont.ifo";
  if (!std::filesystem::exists(font, ec)) {
    const auto image = pc::shippedBannerFontImage();
    std::ofstream out(font, std::ios::binary);
    out.write(reinterpret_cast<const char*>(image.data()),
              static_cast<std::streamsize>(image.size()));
    if (!out.flush()) return "cannot write " + font.string();
  }
  return {};
}

}  // namespace vant::launcher
