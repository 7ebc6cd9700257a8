#pragma once
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace vant::pc {

// One line of a headless script, already checked.
namespace script {
struct Key {
  std::string keys;
};  // one key string, or several for `type`
struct Type {
  std::string text;
};
// The user pastes the text (the clipboard holding it); the script goes on once it is handed over.
struct Paste {
  std::string text;
};
struct Click {
  int x, y, buttons;
};
struct Press {
  int x, y, buttons;
};
struct Release {};
struct Move {
  int x, y;
};
struct Ctrl {
  bool down;
};
struct Wait {
  double seconds;
};
struct Snap {
  std::string file;
};
struct ExpectFile {
  std::string name;
  bool present;
};
struct ExpectBeeps {
  int count;  // beeps since the previous such line (or the start)
};
}  // namespace script

using ScriptAction =
    std::variant<script::Key, script::Type, script::Paste, script::Click, script::Press,
                 script::Release, script::Move, script::Ctrl, script::Wait, script::Snap,
                 script::ExpectFile, script::ExpectBeeps>;

struct ScriptLine {
  int number = 0;  // 1-based line of the file
  std::string text;
  ScriptAction action;
};

struct ScriptError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Parses a whole script. Throws ScriptError naming the first bad line.
std::vector<ScriptLine> parseScript(std::string_view text);

}  // namespace vant::pc
