/*
 * Reads freedesktop desktop entry text into a DesktopEntry and splits an Exec value into
 * arguments. parseDesktopEntry reads only the first [Desktop Entry] group and skips comments,
 * localised keys and repeated keys. Its values are unescaped, and list values are split on
 * unescaped semicolons. execArguments splits Exec on blanks, keeps double-quoted text together and
 * removes field codes. It drops words made only of codes, and it gives nullopt for a quote that is
 * never closed, an undefined code or no words.
 */
#include "launcher/DesktopEntry.h"

#include <algorithm>

#include "pc/text/Ascii.h"

namespace vant::launcher {
namespace {

// \s \n \t \r \\ as strings have them; in a list, \; stays for the list split to see.
std::string unescaped(std::string_view value, bool keepListSeparators) {
  std::string text;
  for (std::size_t i = 0; i < value.size(); ++i) {
    // A backslash at the very end is kept as it is.
    if (value[i] != '\\' || i + 1 == value.size()) {
      text += value[i];
      continue;
    }
    const char next = value[++i];
    switch (next) {
      case 's':
        text += ' ';
        break;
      case 'n':
        text += '\n';
        break;
      case 't':
        text += '\t';
        break;
      case 'r':
        text += '\r';
        break;
      case '\\':
        text += '\\';
        break;
      case ';':
        // In a list, \; stays escaped so that stringList can tell it from a separator: "a\;b;c"
        // gives "a;b" and "c".
        text += keepListSeparators ? "\\;" : ";";
        break;
      default:
        text += '\\';
        text += next;
    }
  }
  return text;
}

std::vector<std::string> stringList(std::string_view value) {
  const std::string text = unescaped(value, true);
  std::vector<std::string> items;
  std::string item;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == ';') {
      item += ';';
      ++i;
    } else if (text[i] == ';') {
      // Empty items are dropped: "a;;b;" gives "a" and "b".
      if (!item.empty()) items.push_back(std::move(item));
      item.clear();
    } else {
      item += text[i];
    }
  }
  if (!item.empty()) items.push_back(std::move(item));
  return items;
}

bool boolean(std::string_view value) {
  // Only an exact "true" after trimming counts; "True" is false.
  return ascii::trimmed(value) == "true";
}

// Appends what follows the % at exec[i]; false for a code the format does not define.
bool fieldCode(char code, std::string& word) {
  if (code == '%') {
    word += '%';
    return true;
  }
  // A defined code is accepted but adds nothing, so "x%f" keeps only "x"; any other code makes the
  // whole Exec invalid.
  return std::string_view("fFuUdDnNickvm").find(code) != std::string_view::npos;
}

}  // namespace

std::optional<DesktopEntry> parseDesktopEntry(std::string_view text) {
  DesktopEntry entry;
  bool inGroup = false;
  bool found = false;
  std::vector<std::string> seen;
  while (!text.empty()) {
    const auto end = text.find('\n');
    std::string_view line = ascii::trimmed(text.substr(0, end), " \t\r");
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (line.empty() || line.front() == '#') continue;
    if (line.front() == '[') {
      // The next group header after the entry group ends the parse.
      if (found && inGroup) break;  // the group ended; actions follow
      inGroup = line == "[Desktop Entry]";
      found = found || inGroup;
      continue;
    }
    if (!inGroup) continue;
    const auto equals = line.find('=');
    if (equals == std::string_view::npos) continue;
    const std::string key(ascii::trimmed(line.substr(0, equals)));
    const std::string_view value = ascii::trimmed(line.substr(equals + 1));
    // Localised keys such as Name[xx] are skipped.
    if (key.find('[') != std::string::npos) continue;
    // The first value of a repeated key wins.
    if (std::find(seen.begin(), seen.end(), key) != seen.end()) continue;
    seen.push_back(key);
    if (key == "Type")
      entry.type = unescaped(value, false);
    else if (key == "Name")
      entry.name = unescaped(value, false);
    else if (key == "Exec")
      entry.exec = unescaped(value, false);
    else if (key == "TryExec")
      entry.tryExec = unescaped(value, false);
    else if (key == "Path")
      entry.path = unescaped(value, false);
    else if (key == "Terminal")
      entry.terminal = boolean(value);
    else if (key == "NoDisplay")
      entry.noDisplay = boolean(value);
    else if (key == "Hidden")
      entry.hidden = boolean(value);
    else if (key == "Categories")
      entry.categories = stringList(value);
    else if (key == "OnlyShowIn")
      entry.onlyShowIn = stringList(value);
    else if (key == "NotShowIn")
      entry.notShowIn = stringList(value);
  }
  // Text with no [Desktop Entry] group gives nullopt; a group with no keys gives a default entry.
  if (!found) return std::nullopt;
  return entry;
}

std::optional<std::vector<std::string>> execArguments(std::string_view exec) {
  std::vector<std::string> words;
  std::string word;
  bool inWord = false;    // something, if only "", was written for this word
  bool onlyCodes = true;  // the word so far is field codes alone
  const auto endWord = [&] {
    // A word made only of field codes is dropped, but a quoted "" is kept as an empty argument:
    // app %f "" gives "app" and "".
    if (inWord && !(onlyCodes && word.empty())) words.push_back(word);
    word.clear();
    inWord = false;
    onlyCodes = true;
  };
  for (std::size_t i = 0; i < exec.size(); ++i) {
    const char c = exec[i];
    if (c == ' ' || c == '\t' || c == '\n') {
      endWord();
      continue;
    }
    inWord = true;
    if (c == '"') {
      onlyCodes = false;
      for (++i;; ++i) {
        if (i >= exec.size()) return std::nullopt;  // the quote is never closed
        if (exec[i] == '"') break;
        // Inside quotes a backslash escapes only " ` $ and backslash; before any other character
        // it is kept.
        if (exec[i] == '\\' && i + 1 < exec.size() &&
            std::string_view("\"`$\\").find(exec[i + 1]) != std::string_view::npos) {
          ++i;
        } else if (exec[i] == '%' && i + 1 < exec.size()) {
          if (!fieldCode(exec[++i], word)) return std::nullopt;
          continue;
        }
        word += exec[i];
      }
      continue;
    }
    if (c == '%') {
      if (i + 1 == exec.size() || !fieldCode(exec[++i], word)) return std::nullopt;
      // "%%" writes a literal percent sign, so the word no longer counts as codes alone.
      if (exec[i] == '%') onlyCodes = false;
      continue;
    }
    onlyCodes = false;
    word += c;
  }
  endWord();
  // An Exec that is empty, all blanks or only codes gives nullopt.
  if (words.empty()) return std::nullopt;
  return words;
}

}  // namespace vant::launcher
