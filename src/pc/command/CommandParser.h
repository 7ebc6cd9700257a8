#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vant::pc {

// One command of a command line, with its redirections taken out.
struct SimpleCommand {
  std::string text;        // command word and tail, escapes resolved
  std::string inputFile;   // < file
  std::string outputFile;  // > file or >> file
  bool appendOutput = false;
  bool detached = false;  // the line ended in " &"
};

// Splits a command line at its pipes and takes out the redirections. A caret makes the
// next character plain ("^>" is a ">" that redirects nothing; "^^" is a caret) and text
// between double or single quotes is plain as it stands. A line that ends in a blank and "&"
// asks for its command to run detached; it may then hold no pipe. nullopt for a redirection
// without a file and for a detached pipeline.
std::optional<std::vector<SimpleCommand>> parseCommandLine(std::string_view line);

// A command tail split into words as a POSIX shell splits them, quotes and backslashes
// honoured and nothing expanded.
std::vector<std::string> splitPosixWords(std::string_view tail);

}  // namespace vant::pc
