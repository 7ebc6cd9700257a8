/*
 * Turns the folder paths of the tree list file into lines of a box-drawn tree and writes them as
 * the tree picture file. Each path becomes one line in which every level drawn above the last is a
 * corner in its parent's columns, so names keep their positions from the full path.
 * writeTreePicture reads CDIRTREE.001 from dir and replaces CDIRTREE.002 there, reporting which
 * step failed.
 */
#include "common/files/TreePicture.h"

#include "common/files/FolderLookup.h"
#include "common/files/LineForms.h"
#include "common/files/SafeFile.h"

namespace vant::files {
namespace {

constexpr char kTee = static_cast<char>(195), kHorizontal = static_cast<char>(196),
               kVertical = static_cast<char>(179), kBottomLeft = static_cast<char>(192),
               kTopRight = static_cast<char>(191);
constexpr int kLevelsDrawn = 8;

}  // namespace

std::string treePictureLine(std::string_view path) {
  // Drops the drive part: "C:\DOS\UTIL" becomes "DOS\UTIL".
  if (const auto slash = path.find('\\'); slash != std::string_view::npos) {
    path.remove_prefix(slash + 1);
  }
  // The seven-character prefix puts the path's first name in the column just after "C:\".
  std::string line = std::string(5, ' ') + kTee + kHorizontal + std::string(path);
  // Each level above the last is drawn as the corner of its parent's line, in the same columns.
  for (int level = 0; level < kLevelsDrawn; ++level) {
    const auto g = line.find('\\');
    if (g == std::string::npos) break;
    // The prefix is 7 characters and replacements hold no backslash, so g is at least 7 and width
    // - 8 cannot underflow; for "DOS\UTIL", g is 10, width 11, and the 11-character replacement
    // leaves "UTIL" where it was.
    const std::size_t width = g + 1;  // up to and including the backslash
    line.replace(
        0, width,
        std::string(5, ' ') + kVertical + std::string(width - 8, ' ') + kBottomLeft + kHorizontal);
  }
  return line;
}

std::string treePicture(std::string_view treeList) {
  std::string picture = plainLine(std::string("ROOT") + kHorizontal + kTopRight);
  while (!treeList.empty()) {
    const auto end = treeList.find('\n');
    std::string_view path = treeList.substr(0, end);
    // On the last line, with no newline, the whole rest is consumed.
    treeList.remove_prefix(end == std::string_view::npos ? treeList.size() : end + 1);
    // A CR LF list is accepted as well as a LF-only one.
    if (!path.empty() && path.back() == '\r') path.remove_suffix(1);
    if (path.empty()) break;
    picture += plainLine(treePictureLine(path));
  }
  return picture;
}

TreePictureResult writeTreePicture(const std::filesystem::path& dir) {
  const auto list = readWholeFile(findInFolder(dir, "CDIRTREE.001"), kTreeListBytes);
  if (!list) return TreePictureResult::NoList;
  // A failed replace leaves the old picture in place.
  return replaceFile(findInFolder(dir, "CDIRTREE.002"), treePicture(*list))
             ? TreePictureResult::Written
             : TreePictureResult::NotWritten;
}

}  // namespace vant::files
