/*
 * Turns script text into ScriptLine entries, one physical line at a time: blank and '#' lines are
 * skipped, trailing comments are cut after a blank, and each command's arguments are checked into
 * one action. Any problem is a ScriptError, which parseScript rethrows with the line's number and
 * text, so the first bad line stops the whole parse.
 */
#include "pc/backends/headless/Script.h"

#include <charconv>
#include <sstream>

#include "pc/input/KeyNames.h"
#include "pc/text/Ascii.h"

namespace vant::pc {
namespace {

std::string_view trim(std::string_view s) {
  return ascii::trimmed(s, " \t\r");
}

// Splits on spaces and tabs only; runs of blanks yield no empty words, so "move  3  4" gives three
// words.
std::vector<std::string_view> words(std::string_view s) {
  std::vector<std::string_view> out;
  std::size_t i = 0;
  while (i < s.size()) {
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
    const std::size_t start = i;
    while (i < s.size() && s[i] != ' ' && s[i] != '\t') ++i;
    if (i > start) out.push_back(s.substr(start, i - start));
  }
  return out;
}

// A trailing comment starts at a '#' after a blank.
std::string_view withoutComment(std::string_view s) {
  // Starting at 1 means a '#' at the very start is never a comment here: "a#b" stays whole, "a #b"
  // becomes "a".
  for (std::size_t i = 1; i < s.size(); ++i) {
    if (s[i] == '#' && (s[i - 1] == ' ' || s[i - 1] == '\t')) return trim(s.substr(0, i));
  }
  return s;
}

int toInt(std::string_view s, std::string_view what) {
  int value = 0;
  // from_chars takes a leading '-' but no '+' or blanks, and the end check refuses trailing text
  // such as "12x".
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  if (ec != std::errc{} || end != s.data() + s.size())
    throw ScriptError("bad " + std::string(what));
  return value;
}

double toSeconds(std::string_view s) {
  double value = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  // A fraction such as "0.25" is accepted; a negative value is refused.
  if (ec != std::errc{} || end != s.data() + s.size() || value < 0)
    throw ScriptError("bad seconds");
  return value;
}

int buttonBits(const std::vector<std::string_view>& w, std::size_t at) {
  // A missing button word means left; left is bit 1 and right bit 2.
  if (w.size() <= at || w[at] == "left") return 1;
  if (w[at] == "right") return 2;
  throw ScriptError("button must be left or right");
}

void expectCount(const std::vector<std::string_view>& w, std::size_t min, std::size_t max) {
  if (w.size() < min || w.size() > max) throw ScriptError("wrong number of arguments");
}

ScriptAction parseAction(std::string_view line) {
  // The command ends at the first blank; rest keeps everything after that one blank, so type and
  // paste keep further blanks and any '#' as part of their text.
  const auto space = line.find_first_of(" \t");
  const std::string_view command = line.substr(0, space);
  const std::string_view rest =
      space == std::string_view::npos ? std::string_view{} : line.substr(space + 1);
  if (command == "type") {
    if (rest.empty()) throw ScriptError("type needs a text");
    return script::Type{std::string(rest)};
  }
  if (command == "paste") {
    if (rest.empty()) throw ScriptError("paste needs a text");
    return script::Paste{std::string(rest)};
  }
  if (command == "key") {
    const std::string_view name = trim(rest);
    // A lone '#' is the key, not a comment.
    const std::string_view keyName = name == "#" ? name : withoutComment(name);
    auto key = keyStringForName(keyName);
    if (keyName.empty() || !key) throw ScriptError("unknown key '" + std::string(keyName) + "'");
    return script::Key{*key};
  }
  // The split includes the command, so w[0] is the command and the counts below include it: "click
  // 10 20 right" is four words.
  const auto w = words(withoutComment(line));
  if (command == "click" || command == "press") {
    expectCount(w, 3, 4);
    // "click 10 20" has three words, so buttonBits finds no word at index 3 and gives left.
    const int x = toInt(w[1], "x"), y = toInt(w[2], "y"), b = buttonBits(w, 3);
    if (command == "click") return script::Click{x, y, b};
    return script::Press{x, y, b};
  }
  if (command == "release") {
    expectCount(w, 1, 1);
    return script::Release{};
  }
  if (command == "move") {
    expectCount(w, 3, 3);
    return script::Move{toInt(w[1], "x"), toInt(w[2], "y")};
  }
  if (command == "ctrl") {
    expectCount(w, 2, 2);
    if (w[1] != "down" && w[1] != "up") throw ScriptError("ctrl takes down or up");
    return script::Ctrl{w[1] == "down"};
  }
  if (command == "wait") {
    expectCount(w, 2, 2);
    return script::Wait{toSeconds(w[1])};
  }
  if (command == "snap") {
    expectCount(w, 2, 2);
    const std::string_view file = w[1];
    if (!file.ends_with(".png") && !file.ends_with(".txt"))
      throw ScriptError("snap writes .png or .txt");
    return script::Snap{std::string(file)};
  }
  if (command == "expect-file" || command == "expect-no-file") {
    expectCount(w, 2, 2);
    return script::ExpectFile{std::string(w[1]), command == "expect-file"};
  }
  if (command == "expect-beeps") {
    expectCount(w, 2, 2);
    const int count = toInt(w[1], "count");
    // toInt accepts a minus sign, so a negative count is refused here.
    if (count < 0) throw ScriptError("a count of beeps is 0 or more");
    return script::ExpectBeeps{count};
  }
  throw ScriptError("unknown command '" + std::string(command) + "'");
}

}  // namespace

std::vector<ScriptLine> parseScript(std::string_view text) {
  std::vector<ScriptLine> lines;
  int number = 0;
  std::size_t pos = 0;
  // The <= also visits a last line with no newline, and the empty text; pos then jumps past the
  // end to stop the loop.
  while (pos <= text.size()) {
    const auto end = text.find('\n', pos);
    std::string_view raw =
        text.substr(pos, end == std::string_view::npos ? std::string_view::npos : end - pos);
    pos = end == std::string_view::npos ? text.size() + 1 : end + 1;
    // Counts every physical line, skipped ones included, so error numbers match the file.
    ++number;
    // Drops the carriage return of a CRLF line ending.
    if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
    // `type` and `paste` keep their text as written; elsewhere leading blanks do not matter.
    std::string_view line = raw;
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
    if (trim(line).empty() || line.front() == '#') continue;
    // Only "type " and "paste " with a following blank escape the trim; a bare "type" is trimmed
    // and then refused for lacking text.
    if (!line.starts_with("type ") && !line.starts_with("paste ")) line = trim(line);
    try {
      lines.push_back(ScriptLine{number, std::string(line), parseAction(line)});
    } catch (const ScriptError& e) {
      std::ostringstream msg;
      msg << "script line " << number << ": " << e.what() << ": " << line;
      throw ScriptError(msg.str());
    }
  }
  return lines;
}

}  // namespace vant::pc
