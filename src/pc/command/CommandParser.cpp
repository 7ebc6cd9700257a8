/*
 * Cuts a typed command line into a pipeline of commands, and a command tail into words.
 * parseCommandLine walks the line once and appends each character to whatever target points at:
 * the current command's text or, while expectFile is set, its input or output file. Trimming and
 * the checks for empty parts come after the walk.
 */
#include "pc/command/CommandParser.h"

#include "pc/text/Ascii.h"

namespace vant::pc {
namespace {

bool isBlank(char c) {
  return c == ' ' || c == '\t';
}

// The "&" at i stands alone at the end of the line.
bool isDetachMark(std::string_view line, std::size_t i) {
  if (line[i] != '&' || (i > 0 && !isBlank(line[i - 1]))) return false;
  return line.find_first_not_of(" \t", i + 1) == std::string_view::npos;
}

std::string trimmed(const std::string& s) {
  return std::string(ascii::trimmed(s));
}

}  // namespace

std::optional<std::vector<SimpleCommand>> parseCommandLine(std::string_view line) {
  std::vector<SimpleCommand> pipeline(1);
  std::string* target = &pipeline.back().text;
  char quote = 0;           // the quote character of an open quote
  bool expectFile = false;  // the next word names a redirection's file
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    // Blanks between a redirection sign and its file name are skipped, so in "dir > out.txt |
    // more" the file is "out.txt".
    if (expectFile && !quote && isBlank(c) && target->empty()) continue;
    // A blank, another redirection or a pipe ends the file name and is then handled as usual, so
    // the blank after "out.txt" goes back into the text and is trimmed later.
    if (expectFile && !quote && (isBlank(c) || c == '<' || c == '>' || c == '|') &&
        !target->empty()) {
      expectFile = false;
      target = &pipeline.back().text;
    }
    if (quote) {
      *target += c;
      if (c == quote) quote = 0;
      continue;
    }
    // The escaped character is kept and the caret dropped; a caret as the last character falls
    // through and is kept as it is.
    if (c == '^' && i + 1 < line.size()) {
      *target += line[++i];
      continue;
    }
    // Single quotes too: a Linux command line quotes its redirections and pipes that way.
    if (c == '"' || c == '\'') {
      quote = c;
      *target += c;
      continue;
    }
    if (isDetachMark(line, i)) {
      pipeline.back().detached = true;
      break;
    }
    if (c == '|') {
      pipeline.push_back({});
      target = &pipeline.back().text;
      continue;
    }
    if (c == '>' || c == '<') {
      SimpleCommand& command = pipeline.back();
      if (c == '<') {
        // A repeated redirection replaces the earlier file: "a >x >y" keeps only "y".
        command.inputFile.clear();
        target = &command.inputFile;
      } else {
        command.appendOutput = i + 1 < line.size() && line[i + 1] == '>';
        if (command.appendOutput) ++i;
        command.outputFile.clear();
        target = &command.outputFile;
      }
      expectFile = true;
      continue;
    }
    *target += c;
  }
  for (SimpleCommand& command : pipeline) {
    command.text = trimmed(command.text);
    command.inputFile = trimmed(command.inputFile);
    command.outputFile = trimmed(command.outputFile);
  }
  // A redirection that names no file is an error, as is an empty side of a pipe.
  for (std::size_t k = 0; k < pipeline.size(); ++k) {
    if (pipeline.size() > 1 && pipeline[k].text.empty()) return std::nullopt;
  }
  if (expectFile && target->empty()) return std::nullopt;
  if (pipeline.size() > 1 && pipeline.back().detached) return std::nullopt;
  return pipeline;
}

std::vector<std::string> splitPosixWords(std::string_view tail) {
  std::vector<std::string> words;
  std::string word;
  bool inWord = false;
  for (std::size_t i = 0; i < tail.size(); ++i) {
    const char c = tail[i];
    if (isBlank(c) || c == '\n') {
      if (inWord) words.push_back(std::move(word)), word.clear(), inWord = false;
      continue;
    }
    // Set before the quote cases, so an empty pair such as '' still yields an empty word.
    inWord = true;
    if (c == '\\' && i + 1 < tail.size()) {
      word += tail[++i];
    } else if (c == '\'') {
      const auto end = tail.find('\'', i + 1);
      word += tail.substr(i + 1, (end == std::string_view::npos ? tail.size() : end) - i - 1);
      i = end == std::string_view::npos ? tail.size() : end;
    } else if (c == '"') {
      for (++i; i < tail.size() && tail[i] != '"'; ++i) {
        // Inside double quotes a backslash escapes only $, `, " and itself; before any other
        // character it stays in the word.
        if (tail[i] == '\\' && i + 1 < tail.size() &&
            std::string_view("$`\"\\").find(tail[i + 1]) != std::string_view::npos)
          ++i;
        word += tail[i];
      }
    } else {
      word += c;
    }
  }
  if (inWord) words.push_back(std::move(word));
  return words;
}

}  // namespace vant::pc
