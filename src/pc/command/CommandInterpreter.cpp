#include "pc/command/CommandInterpreter.h"

#include <algorithm>

namespace vant::pc {
namespace {

std::string upper(std::string_view s) {
  std::string out(s);
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return out;
}

}  // namespace

void CommandInterpreter::registerProgram(std::string_view name, Program program) {
  programs_[upper(name)] = std::move(program);
}

void CommandInterpreter::runLine(std::string_view line) {
  const auto start = line.find_first_not_of(' ');
  if (start == std::string_view::npos) return;
  line.remove_prefix(start);
  // The command word ends at a blank or where the tail starts with a DOS separator.
  const auto end = line.find_first_of(" /,;=\t");
  const std::string word = upper(line.substr(0, end));
  const std::string_view tail = end == std::string_view::npos ? std::string_view{} : line.substr(end);
  const auto it = programs_.find(word);
  if (it == programs_.end()) {
    pc_.video().setTextMode();
    pc_.video().print("Bad command or file name", true);
    pc_.presentIfChanged();
    return;
  }
  pc_.backend().programStarted(word);
  it->second(pc_, tail);
}

}  // namespace vant::pc
