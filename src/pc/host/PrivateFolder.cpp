/*
 * Creates a folder and any missing ancestors, parents first by recursion, each with mode 0700 as
 * reduced by the umask.
 */
#include "pc/host/PrivateFolder.h"

#include <sys/stat.h>

#include <cerrno>
#include <system_error>

namespace vant::pc {

bool createPrivateFolder(const std::filesystem::path& folder) {
  std::error_code error;
  if (folder.empty() || std::filesystem::is_directory(folder, error)) return true;
  const std::filesystem::path parent = folder.parent_path();
  // Recursion stops at the root, whose parent is itself, or at the empty parent of a relative
  // name, which counts as present.
  if (parent != folder && !createPrivateFolder(parent)) return false;
  if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return false;
  return std::filesystem::is_directory(folder, error);
}

}  // namespace vant::pc
