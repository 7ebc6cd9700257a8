#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "common/files/PageFile.h"
#include "common/files/WhereFile.h"

namespace vant::files {

inline constexpr std::string_view kLaunchBatchFile = "ORVL1234.BAT";

// The DOS path of a batch file the run file may name: drive\directory\runFile.BAT, without the
// directory part for the root. Its presence makes the launch command a CALL.
std::string batchFileProbe(std::string_view drive, std::string_view directory,
                           std::string_view runFile);

// The command the batch file runs: runFile (without the parameter marker), then " " and the
// parameter when the line asked for one (even an empty one); led by "CALL " when runFileIsBatch,
// so that control comes back to the launch batch file. The parameter goes before a closing " &",
// which must stay last to start the program detached.
std::string launchCommand(std::string_view runFile, std::optional<std::string_view> parameter,
                          bool runFileIsBatch);

// command with parameterText (" " + what was entered) after its words and before a closing " &".
std::string withParameter(std::string_view command, std::string_view parameterText);

// ORVL1234.BAT for a fast-load launch of line: the prompts, the change to the application's drive
// and directory, command, and the way back to the menu, whose drive and directory come from
// CONFIG.IFO. Lines end in CR LF except the last, "ORVLMNU  ".
//
// A title or prompt must only ever be shown. In their ECHO lines each of > < | & is written with
// a caret before it, and a caret as two carets, as later DOS shells read them: "^>" shows ">"
// and never redirects, pipes or starts a command. Text between double quotes is left as it is:
// the interpreter already takes it literally there. A percent sign is written as two, quoted or
// not, so that no text is taken for a variable or a batch parameter. A prompt of only blanks,
// "ON" or "OFF" (any case) is written "ECHO." + text, which shows it rather than reporting or
// switching echo; every other prompt is "ECHO " + text. A CR or LF in any text becomes a
// blank, since it would start a line of its own.
std::string launchBatchText(const AppLine& line, std::string_view command,
                            std::string_view menuDrive, std::string_view menuDirectory);

// Writes the batch file, then WHERE123.DAT. Returns the name of the one that cannot be written
// (errno telling why), empty when both are: without WHERE123.DAT the menu must not end for a
// launch that cannot run.
std::string_view writeLaunchFiles(const std::filesystem::path& dir, std::string_view batchText,
                                  ViewMode viewMode, int currentPage);

// At a returning start: WHERE123.DAT goes, and ORVL1234.BAT with it. A batch file found without
// WHERE123.DAT is not the menu's to remove and stays.
void deleteLaunchFiles(const std::filesystem::path& dir);

}  // namespace vant::files
