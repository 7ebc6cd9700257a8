// Launching a chosen line: its parameter and disk prompts, then the launch batch file (fast
// load) or a run of its own while the menu waits (resident).
#include "common/files/LaunchBatch.h"
#include "common/machine/DosServices.h"
#include "common/machine/Keys.h"
#include "common/screen/DRAWVGA.h"
#include "common/screen/ScreenOps.h"
#include "common/screen/TextDraw.h"
#include "common/screen/WriteFailure.h"
#include "shell/CellInput.h"
#include "shell/Orvlmnu.h"

namespace vant::shell {

// Works on lines_[n] by reference, so removing the parameter marker below changes the stored line
// itself.
Orvlmnu::Next Orvlmnu::launch(int n) {
  hidePointer();
  files::AppLine& line = lines_[n];
  std::string parameter;
  bool hasParameter = false;
  if (!line.runFile.empty() && line.runFile.front() == files::kParameterMarker) {
    line.runFile.erase(0, 1);
    // The leading space is added here; fastLoadLaunch strips it again before it builds the
    // command.
    parameter = " " + parameterDialog();
    hasParameter = true;
  }
  // Lines on drive A: or B: first ask for their disk. Aborting that prompt rebuilds the main
  // screen without launching.
  if ((line.drive == "A:" || line.drive == "B:") && !diskPrompt(line)) return Next::MainScreenBuild;
  // Access code A or B hands the line over through the launch batch and ends the menu; any other
  // code runs it as a child while the menu waits.
  if (line.accessCode == "A" || line.accessCode == "B") {
    return fastLoadLaunch(line, line.runFile, hasParameter, parameter);
  }
  return residentLaunch(line, line.runFile, parameter);
}

std::string Orvlmnu::parameterDialog() {
  DRAWVGA(fb(), 60, 225, 576, 272, 12, 8, 6, 14, 0);
  PRINTRC(fb(), "Enter Command Line Parameter:", 16, 12, 0, 6);
  PRINTRC(fb(), std::string(29, ' '), 16, 41, 7, 0);
  textColour(pc_, 7);
  textPosition(pc_, 16, 41);
  std::string entered;
  int position = 1;
  CELLINPUT(pc_, entered, 41, position, 29);
  // Trims trailing spaces from the 29-cell field. Blank input gives npos + 1 = 0, so the whole
  // string is erased and the result is empty.
  entered.erase(entered.find_last_not_of(' ') + 1);
  return entered;
}

bool Orvlmnu::diskPrompt(const files::AppLine& line) {
  DRAWVGA(fb(), 50, 192, 576, 272, 12, 8, 6, 14, 0);
  for (;;) {
    PRINTXY(fb(), "Insert " + line.title + " Disk Into Drive " + line.drive, 90, 210, 15, 6);
    PRINTXY(fb(), "Press <ANY-KEY> when ready or (ESC) to Abort.", 130, 240, 0, 6);
    const std::string key = waitKeys(pc_, 1);
    if (key == key::kEscKey) return false;
    // The prompt repeats until the drive is ready or Esc is pressed. Only the first character of
    // the drive, such as "A", is tested.
    if (DRIVEREADY(pc_, line.drive.substr(0, 1))) return true;
  }
}

Orvlmnu::Next Orvlmnu::fastLoadLaunch(const files::AppLine& line, const std::string& runFile,
                                      bool hasParameter, const std::string& parameter) {
  const bool isBatch = FILEEXISTS(pc_, files::batchFileProbe(line.drive, line.directory, runFile));
  // With a parameter, the text goes without its leading space. Blank parameter input gives an
  // empty view rather than nullopt.
  const std::optional<std::string_view> entered =
      hasParameter ? std::optional<std::string_view>(std::string_view(parameter).substr(1))
                   : std::nullopt;
  const std::string command = files::launchCommand(runFile, entered, isBatch);
  const std::string batch =
      files::launchBatchText(line, command, config_.installDrive, config_.installDirectory);
  // writeLaunchFiles returns the name of the file it could not write, or an empty view when every
  // file was written.
  if (const std::string_view failed =
          files::writeLaunchFiles(pc_.currentDir(), batch, viewMode_, currentPage_);
      !failed.empty()) {
    // Nothing to hand over to: stay, rather than end without a way back.
    showWriteFailure(pc_, failed);
    return Next::MainScreenBuild;
  }
  setTextScreen(pc_);
  clearScreen(pc_);
  emptyKeyboard();
  // The keyboard is emptied first, so that only these stuffed keys, ending in a carriage return,
  // are waiting once the menu has ended.
  STUFFKEYS(pc_, "ORVL1234\r");
  pc_.presentIfChanged();
  return Next::End;
}

void Orvlmnu::waitForContinue(std::string_view prompt) {
  print(pc_, prompt);
  print(pc_, "");
  print(pc_, "Press <ENTER> to Continue.", LineEnd::No);
  pc_.presentIfChanged();
  waitKeys(pc_, 1);
  print(pc_, "");
  print(pc_, "");
}

Orvlmnu::Next Orvlmnu::residentLaunch(const files::AppLine& line, const std::string& runFile,
                                      const std::string& parameter) {
  setTextScreen(pc_);
  textColour(pc_, 7, 0);
  clearScreen(pc_);
  if (!line.beforePrompt.empty()) waitForContinue(line.beforePrompt);
  print(pc_, "                 Loading " + line.title + ".  Please Wait !!");
  pc_.presentIfChanged();
  // The child commands change the drive, the directory and then run the program, in that order.
  // Running the file first would start it in the menu's own folder.
  runChild(line.drive);
  runChild("CD\\" + line.directory);
  runChild(files::withParameter(runFile, parameter));
  if (!line.afterPrompt.empty()) {
    clearScreen(pc_);
    waitForContinue(line.afterPrompt);
  }
  print(pc_, "                 Returning to Orvaldex VANT.  Please Wait !!");
  pc_.presentIfChanged();
  // Goes back to the install drive and directory, so the rebuild finds the menu's files.
  runChild("CD\\");
  runChild(config_.installDrive);
  runChild("CD\\" + config_.installDirectory);
  return Next::MainScreenBuild;
}

}  // namespace vant::shell
