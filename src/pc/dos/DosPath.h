#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace vant::pc::dos {

// A DOS path taken apart: "C:\DOS\UTIL", "C:UTIL", "\DOS", "..\WP". Both "\" and "/"
// separate names, as the DOS kernel accepted both.
struct DosPath {
  char drive = 0;                  // upper-case letter, 0 when the path names none
  bool fromRoot = false;           // starts with a separator
  std::vector<std::string> names;  // as written, "." and ".." included; empty names dropped

  // A text not led by a letter and ":" names no drive.
  static DosPath parse(std::string_view text);
};

// The drive of a drive argument: its first character upper-cased; 0 when empty or no letter.
char driveOfArgument(std::string_view drive);

}  // namespace vant::pc::dos
