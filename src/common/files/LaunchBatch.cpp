/*
 * Builds the DOS batch file that starts an application from the menu and then brings control back
 * to it, writes it next to the return-point file, and removes both at the next start. Every title
 * and prompt passes through oneLine and echoText, so an ECHO line can only show its text. The
 * launch command is the run file, an optional parameter kept before a closing " &", and "CALL "
 * for a batch run file. writeLaunchFiles takes the text launchBatchText made.
 */
#include "common/files/LaunchBatch.h"

#include <cctype>
#include <initializer_list>

#include "common/files/FolderLookup.h"
#include "common/files/LineForms.h"
#include "common/files/SafeFile.h"
#include "common/files/SwitchFile.h"
#include "pc/text/Ascii.h"

namespace vant::files {

namespace {

// Each CR or LF becomes a blank rather than being dropped, so the text keeps its length.
std::string oneLine(std::string_view text) {
  std::string line(text);
  for (char& c : line) {
    if (c == '\r' || c == '\n') c = ' ';
  }
  return line;
}

std::string echoText(std::string_view text) {
  std::string escaped;
  // Between double quotes the interpreter takes every character as it is, a caret too, so a
  // caret there would show instead of protecting; an apostrophe would open such a quote.
  // Variables are expanded before quotes are seen, so a percent sign is doubled wherever it
  // stands.
  bool quoted = false;
  // Each double quote flips the quoted state and is copied itself: a"b>c"d>e becomes a"b>c"d^>e.
  for (char c : oneLine(text)) {
    if (c == '"') {
      quoted = !quoted;
    } else if (c == '%') {
      // The extra percent sign goes in before the character itself, so "50%" becomes "50%%".
      escaped += '%';
    } else if (!quoted && (c == '>' || c == '<' || c == '|' || c == '&' || c == '^' || c == '\'')) {
      escaped += '^';
    }
    escaped += c;
  }
  return escaped;
}

// "ECHO " with a text of only blanks, "ON" or "OFF" would report or switch echo instead of
// showing it; "ECHO." shows whatever follows the dot.
std::string_view echoCommandFor(std::string_view text) {
  const std::string line = oneLine(text);
  const auto first = line.find_first_not_of(" \t");
  if (first == std::string::npos) return "ECHO.";
  const std::string word = ascii::upperCased(ascii::trimmed(line));
  // The text is trimmed and upper-cased first, so " off " also gets "ECHO.".
  return word == "ON" || word == "OFF" ? "ECHO." : "ECHO ";
}

}  // namespace

std::string batchFileProbe(std::string_view drive, std::string_view directory,
                           std::string_view runFile) {
  std::string path(drive);
  path += '\\';
  if (!directory.empty()) {
    path += directory;
    path += '\\';
  }
  path += commandOf(runFile);
  path += ".BAT";
  return path;
}

std::string withParameter(std::string_view command, std::string_view parameterText) {
  const auto last = command.find_last_not_of(" \t");
  // Only a final '&' with a blank or tab before it counts as the detach mark: "PROG &" becomes
  // "PROG X &", while "PROG&" and a lone "&" just get the parameter appended at the end.
  if (last == std::string_view::npos || last == 0 || command[last] != '&' ||
      (command[last - 1] != ' ' && command[last - 1] != '\t')) {
    return std::string(command) + std::string(parameterText);
  }
  std::string_view words = command.substr(0, last);
  // Drops the blanks between the last word and the '&': for "RUN  &" the words are "RUN".
  words.remove_suffix(words.size() - (words.find_last_not_of(" \t") + 1));
  return std::string(words) + std::string(parameterText) + " &";
}

std::string launchCommand(std::string_view runFile, std::optional<std::string_view> parameter,
                          bool runFileIsBatch) {
  std::string command = runFileIsBatch ? "CALL " : "";
  // An entered but empty parameter still adds the separating blank.
  if (parameter)
    command += withParameter(commandOf(runFile), " " + std::string(*parameter));
  else
    command += commandOf(runFile);
  return command;
}

std::string launchBatchText(const AppLine& line, std::string_view command,
                            std::string_view menuDrive, std::string_view menuDirectory) {
  std::string text;
  // Every part loses its line breaks, and each call ends exactly one batch line.
  auto add = [&text](std::initializer_list<std::string_view> parts) {
    for (std::string_view part : parts) text += oneLine(part);
    text += kLineEnd;
  };
  auto prompt = [&add](std::string_view shown) {
    add({echoCommandFor(shown), echoText(shown)});
    add({"ECHO ."});
    add({"PAUSE"});
    add({"ECHO ."});
  };

  add({"@ECHO OFF"});
  add({"CLS"});
  if (!line.beforePrompt.empty()) prompt(line.beforePrompt);
  add({"ECHO         Loading: ", echoText(line.title), "    Please Wait !"});
  add({line.drive});
  add({"CD\\", line.directory});
  add({command});
  if (!line.afterPrompt.empty()) {
    add({"CLS"});
    prompt(line.afterPrompt);
  }
  add({"ECHO         Returning to Orvaldex VANT       Please Wait !"});
  add({"CD\\"});
  add({menuDrive});
  add({"CD\\", menuDirectory});
  // The last line has no line end; it runs the menu once the batch has returned to the menu's
  // folder.
  text += "ORVLMNU  ";
  return text;
}

std::string_view writeLaunchFiles(const std::filesystem::path& dir, std::string_view batchText,
                                  ViewMode viewMode, int currentPage) {
  // The batch file comes first: when it fails, WHERE123.DAT is not written at all.
  if (!replaceFile(findInFolder(dir, kLaunchBatchFile), batchText)) return kLaunchBatchFile;
  if (!writeReturnPoint(dir, viewMode, currentPage)) return kWhereFile;
  return {};
}

void deleteLaunchFiles(const std::filesystem::path& dir) {
  // WHERE123.DAT marks the batch file as the menu's own; without it neither file is touched.
  if (!isPresent(dir, kWhereFile)) return;
  deleteIfPresent(dir, kWhereFile);
  deleteIfPresent(dir, kLaunchBatchFile);
}

}  // namespace vant::files
