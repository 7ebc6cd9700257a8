#pragma once
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace vant::files {

// The tree picture file (CDIRTREE.002): a drawing of the folders of the tree list file
// (CDIRTREE.001) in box-drawing characters of the PC character set.

// The most a tree list file is read of: some 200,000 folders of long host paths.
inline constexpr std::size_t kTreeListBytes = 16 * 1024 * 1024;

// The picture line of one path of the list ("C:\DOS\UTIL"), without its line end. Each name
// keeps the column it has in the full path.
std::string treePictureLine(std::string_view path);

// The whole picture for the bytes of a list: the ROOT line, then one line per path up to the
// end of the list or its first empty line; every line ends in CR LF.
std::string treePicture(std::string_view treeList);

enum class TreePictureResult { Written, NoList, NotWritten };
// Reads CDIRTREE.001 from dir and replaces CDIRTREE.002 there with its picture. Nothing is
// written when the list cannot be read; when the picture cannot be written the old one stays,
// and errno tells why.
TreePictureResult writeTreePicture(const std::filesystem::path& dir);

}  // namespace vant::files
