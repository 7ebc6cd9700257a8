#include "pc/dos/DosPath.h"

#include "pc/dos/DriveTable.h"

namespace vant::pc::dos {

DosPath DosPath::parse(std::string_view text) {
  DosPath path;
  if (text.size() >= 2 && text[1] == ':' && driveLetter(text[0])) {
    path.drive = driveLetter(text[0]);
    text.remove_prefix(2);
  }
  const auto isSeparator = [](char c) { return c == '\\' || c == '/'; };
  path.fromRoot = !text.empty() && isSeparator(text.front());
  std::size_t start = 0;
  // Runs one past the end so that the last name is cut off too; a run between doubled separators
  // is empty and dropped by i > start.
  for (std::size_t i = 0; i <= text.size(); ++i) {
    if (i < text.size() && !isSeparator(text[i])) continue;
    if (i > start) path.names.emplace_back(text.substr(start, i - start));
    start = i + 1;
  }
  return path;
}

char driveOfArgument(std::string_view drive) {
  return drive.empty() ? 0 : driveLetter(drive[0]);
}

}  // namespace vant::pc::dos
