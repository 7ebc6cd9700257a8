#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace vant::files {

// A fault of a data file, as FILE:LINE: TEXT tells it.
struct FileProblem {
  std::string file;  // its name in the installation directory, as the host spells it
  int line = 0;
  std::string text;

  bool operator==(const FileProblem&) const = default;
};

// Reads every data file the installation directory holds with the readers the programs use, in
// their diagnostic mode, and lists what the programs would misread, cut or ignore: items a
// line lacks or has too many of, quotes left open, texts where numbers belong, values no
// program knows, texts longer than their screens show, lines past those a file may hold. Files
// that are missing are defaults, not faults.
std::vector<FileProblem> checkDataFiles(const std::filesystem::path& dir);

}  // namespace vant::files
