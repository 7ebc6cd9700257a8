#include "common/files/LaunchBatch.h"

#include <initializer_list>

#include "common/files/FolderLookup.h"
#include "common/files/LineForms.h"
#include "common/files/SafeFile.h"
#include "common/files/SwitchFile.h"

namespace vant::files {

namespace {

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
  // caret there would show instead of protecting. An apostrophe would open such a quote.
  bool quoted = false;
  for (char c : oneLine(text)) {
    if (c == '"') {
      quoted = !quoted;
    } else if (!quoted && (c == '>' || c == '<' || c == '|' || c == '&' || c == '^' || c == '\'')) {
      escaped += '^';
    }
    escaped += c;
  }
  return escaped;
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

std::string launchCommand(std::string_view runFile, std::optional<std::string_view> parameter,
                          bool runFileIsBatch) {
  std::string command = runFileIsBatch ? "CALL " : "";
  command += commandOf(runFile);
  if (parameter) {
    command += ' ';
    command += *parameter;
  }
  return command;
}

std::string launchBatchText(const AppLine& line, std::string_view command,
                            std::string_view menuDrive, std::string_view menuDirectory) {
  std::string text;
  auto add = [&text](std::initializer_list<std::string_view> parts) {
    for (std::string_view part : parts) text += oneLine(part);
    text += kLineEnd;
  };
  auto prompt = [&add](std::string_view shown) {
    add({"ECHO ", echoText(shown)});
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
  text += "ORVLMNU  ";
  return text;
}

bool writeLaunchFiles(const std::filesystem::path& dir, std::string_view batchText,
                      ViewMode viewMode, int currentPage) {
  return replaceFile(findInFolder(dir, kLaunchBatchFile), batchText) &&
         writeReturnPoint(dir, viewMode, currentPage);
}

void deleteLaunchFiles(const std::filesystem::path& dir) {
  if (!isPresent(dir, kWhereFile)) return;
  deleteIfPresent(dir, kWhereFile);
  deleteIfPresent(dir, kLaunchBatchFile);
}

}  // namespace vant::files
