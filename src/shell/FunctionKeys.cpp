// The function keys F1 to F8: icon applications, the built-in modules and the DOS shell; and
// the icon application editor behind Ctrl+F1 to Ctrl+F8, Ctrl+Esc and the right button.
#include "common/files/ModuleFile.h"
#include "common/machine/DosServices.h"
#include "common/machine/Keys.h"
#include "common/screen/DRAWVGA.h"
#include "common/screen/ScreenOps.h"
#include "common/screen/TextDraw.h"
#include "pc/text/Ascii.h"
#include "shell/Calculator.h"
#include "shell/IconEditor.h"
#include "shell/Orvlmnu.h"
#include "shell/StatusScreen.h"

namespace vant::shell {
namespace {

// The optional programs of F3 to F5, started when they are installed.
constexpr std::string_view kOptionalPrograms[] = {"ORVLPHON.EXE", "ORVLSYST.EXE", "ORVLUTIL.EXE"};

}  // namespace

// Highlights bar n, checks the key's password, and then runs the icon application if one is stored
// for n; otherwise it runs the key's built-in action. Every path except a launch returns to a
// rebuilt main screen.
Orvlmnu::Next Orvlmnu::functionKey(int n) {
  hidePointer();
  DRAWBOXL(fb(), n + 12, 0, 8, 15, 7);
  int x = 51, y = 180 + 16 * n;
  TEXT8X8(fb(), "F" + std::to_string(n) + ">- " + labels_[static_cast<std::size_t>(n - 1)], x, y, 8,
          0, 15);
  pc_.presentIfChanged();
  if (!access_.FunctionKeyPassword(n)) return Next::MainScreenBuild;
  // F8 switches to the text screen before the icon-application check, so an icon application
  // stored for F8 also starts from text mode.
  if (n == 8) setTextScreen(pc_);
  // A stored icon application overrides the key's built-in action. It is copied into lines_[0] and
  // goes through the same launch path as a chosen line.
  if (const auto app = files::readIconApp(pc_.currentDir(), n)) {
    showPointer();
    const std::string drive = ascii::upperCased(app->driveLetter) + ":";
    lines_[0] = {app->title, drive, app->directory, app->runFile, "B", 0, "nocode", "", ""};
    return launch(0);
  }
  // F3 to F5 run their program with the argument 2.0, and only if the program is present. F1 and
  // F2 without an icon application do nothing.
  if (n >= 3 && n <= 5) {
    const std::string_view program = kOptionalPrograms[n - 3];
    if (FILEEXISTS(pc_, program)) runChild(std::string(program) + " 2.0");
  } else if (n == 6) {
    runCalculator();
  } else if (n == 7) {
    runStatusScreen();
  } else if (n == 8) {
    dosShell();
  }
  return Next::MainScreenBuild;
}

void Orvlmnu::runCalculator() {
  // NumLock stays on only while the calculator runs. The pointer is shown for it and hidden again
  // afterwards, so the rebuild can draw.
  NUMLOCKON(pc_);
  Calculator calculator(pc_, pointer_, clock_);
  calculator.draw();
  showPointer();
  calculator.run();
  NUMLOCKOFF(pc_);
  hidePointer();
}

void Orvlmnu::runStatusScreen() {
  StatusScreen(pc_, pointer_, clock_, versionLine_).run();
}

void Orvlmnu::dosShell() {
  textColour(pc_, 7, 0);
  clearScreen(pc_);
  // The message names EXIT, which is what the user types to leave the child shell.
  printRestartMessage("EXIT");
  textColour(pc_, 7);
  pc_.presentIfChanged();
  runChild("COMMAND");
  textColour(pc_, 7);
  print(pc_, "");
  print(pc_, "Returning to Orvaldex ", LineEnd::No);
  textColour(pc_, 14);
  print(pc_, "VANT");
  textColour(pc_, 7);
  pc_.presentIfChanged();
  // Returns to the root, then to the install drive and directory, so later relative file reads
  // look in the menu's folder.
  runChild("CD\\");
  runChild(config_.installDrive);
  runChild("CD\\" + config_.installDirectory);
}

void Orvlmnu::printRestartMessage(std::string_view command) {
  print(pc_, "");
  textColour(pc_, 7);
  print(pc_, "  To re-start Orvaldex ", LineEnd::No);
  textColour(pc_, 14);
  print(pc_, "VANT", LineEnd::No);
  textColour(pc_, 7);
  print(pc_, " type: ", LineEnd::No);
  textColour(pc_, 12);
  print(pc_, command);
  textColour(pc_, 7);
}

Orvlmnu::Next Orvlmnu::iconEditor(int module) {
  IconEditor(pc_, pointer_, module).run();
  return Next::MainScreenBuild;
}

}  // namespace vant::shell
