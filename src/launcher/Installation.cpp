#include "launcher/Installation.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <span>

#include "common/files/ConfigFile.h"
#include "common/files/SafeFile.h"
#include "common/files/TemporaryName.h"
#include "common/screen/WriteFailure.h"
#include "pc/video/RomFonts.h"

namespace vant::launcher {

namespace {

namespace fs = std::filesystem;

std::string_view bytesOf(std::span<const std::uint8_t> image) {
  return {reinterpret_cast<const char*>(image.data()), image.size()};
}

bool writeFont(const fs::path& dir) {
  return files::replaceFile(dir / "orvlfont.ifo", bytesOf(pc::shippedBannerFontImage()));
}

void syncFolder(const fs::path& dir) {
  const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// Folders of earlier first starts that were killed before their rename: nothing else would ever
// remove them. Only folders named for this installation are ours to judge.
void removeAbandonedBuilds(const fs::path& parent, const std::string& name) {
  std::error_code ec;
  for (fs::directory_iterator it(parent, ec), end; !ec && it != end; it.increment(ec)) {
    const auto owner = files::parseTemporaryName(it->path().filename().string());
    std::error_code ignored;
    if (owner && owner->name == name &&
        it->symlink_status(ignored).type() == fs::file_type::directory &&
        !files::processAlive(owner->pid)) {
      fs::remove_all(it->path(), ignored);
    }
  }
}

// A hidden folder beside the installation to build it in; removed unless renamed into place.
class BuildFolder {
 public:
  BuildFolder(const fs::path& parent, const std::string& name) {
    for (int attempt = 0; attempt < 100; ++attempt) {
      fs::path candidate = parent / files::temporaryName(name, ::getpid(), files::randomTag());
      if (::mkdir(candidate.c_str(), 0777) == 0) {
        path_ = std::move(candidate);
        return;
      }
      if (errno != EEXIST) return;
    }
  }
  ~BuildFolder() {
    std::error_code ignored;
    if (!path_.empty()) fs::remove_all(path_, ignored);
  }
  BuildFolder(const BuildFolder&) = delete;
  BuildFolder& operator=(const BuildFolder&) = delete;

  const fs::path& path() const { return path_; }
  // errno tells why on failure.
  bool renameTo(const fs::path& target) {
    if (::rename(path_.c_str(), target.c_str()) != 0) return false;
    path_.clear();
    return true;
  }

 private:
  fs::path path_;
};

// Builds the installation apart and renames it into place, so that a start killed part-way leaves
// no folder without CONFIG.IFO or the first page behind for every later start to stumble on.
std::string install(const fs::path& dir, const DosPlace& place,
                    const std::vector<files::PageFile>& pages, const InstallStepDone& stepDone) {
  const fs::path parent = dir.parent_path();
  const std::string name = dir.filename().string();
  std::error_code ec;
  fs::create_directories(parent, ec);
  BuildFolder build(parent, name);
  if (build.path().empty()) return "cannot create the installation directory " + dir.string();
  stepDone("folder");
  if (!files::writeInstallConfig(build.path(), {place.drive, place.directory, "", "YES"})) {
    return writeFailureText((dir / files::kConfigFile).string(), errno);
  }
  stepDone("config");
  for (int page = 1; page <= static_cast<int>(pages.size()) && page <= files::kPageCount; ++page) {
    if (!files::writePageFile(build.path(), page, pages[static_cast<std::size_t>(page - 1)])) {
      return writeFailureText((dir / files::pageFileName(page)).string(), errno);
    }
  }
  stepDone("page");
  if (!writeFont(build.path())) return writeFailureText((dir / "orvlfont.ifo").string(), errno);
  stepDone("font");
  if (!build.renameTo(dir)) {
    // Another start got there first: its installation is as whole as ours would be.
    if (errno == EEXIST || errno == ENOTEMPTY) return {};
    return "cannot create the installation directory " + dir.string();
  }
  syncFolder(parent);
  stepDone("rename");
  return {};
}

}  // namespace

fs::path defaultInstallDir() {
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) {
    return fs::path(data) / "vant";
  }
  const char* home = std::getenv("HOME");
  return fs::path(home && *home ? home : ".") / ".local" / "share" / "vant";
}

std::string ensureInstallation(const fs::path& dir, const DosPlace& place,
                               const std::vector<files::PageFile>& pages,
                               const InstallStepDone& stepDone) {
  const fs::path target = dir.has_filename() ? dir : dir.parent_path();
  const InstallStepDone noted = stepDone ? stepDone : [](std::string_view) {};
  std::error_code ec;
  // Also when the installation exists: another start may have finished beside a killed one.
  removeAbandonedBuilds(target.parent_path(), target.filename().string());
  if (!fs::exists(target, ec)) {
    if (auto error = install(target, place, pages, noted); !error.empty()) return error;
  }
  if (!fs::is_directory(target, ec)) {
    return "cannot create the installation directory " + target.string();
  }
  files::removeAbandonedTemporaries(target);
  if (!fs::exists(target / "orvlfont.ifo", ec) && !writeFont(target)) {
    return writeFailureText((target / "orvlfont.ifo").string(), errno);
  }
  return {};
}

}  // namespace vant::launcher
