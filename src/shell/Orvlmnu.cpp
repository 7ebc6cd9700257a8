/*
 * Runs the menu as a state machine. Each step returns the Next value that chooses the following
 * step, and End stops it. A step builds the main screen, draws the page or title panel, or runs
 * the selection loop. startUp runs once beforehand and sets the view mode, the page and whether
 * this is a return from a launched program. The selection loop reads the keyboard and the mouse
 * each pass, turning clicks into the same keys the keyboard sends. It then, in order, blanks the
 * screen when idle, dispatches the key and checks timed applications, and builds the two-digit
 * choice. The loop, the mouse mapping and the panels share the member state: viewMode_,
 * currentPage_, choice_ and the mouse fields.
 */
#include "shell/Orvlmnu.h"

#include "common/files/LaunchBatch.h"
#include "common/files/ModeFile.h"
#include "common/files/ModuleFile.h"
#include "common/files/SwitchFile.h"
#include "common/files/TimeFile.h"
#include "common/machine/DosServices.h"
#include "common/machine/Keys.h"
#include "common/machine/MouseOps.h"
#include "common/machine/TimeTexts.h"
#include "common/screen/DRAWVGA.h"
#include "common/screen/ScreenOps.h"
#include "common/screen/TextDraw.h"
#include "shell/ScreenBlanker.h"
#include "shell/ShellButtons.h"

namespace vant::shell {
namespace {

// Ctrl+F, as the keyboard sends it.
constexpr std::string_view kCtrlF = "\x06";

}  // namespace

// The command tail is not used. The result is 0 whether start-up succeeds or not.
int Orvlmnu::run(std::string_view /*commandTail*/) {
  if (!startUp()) return 0;
  // Every case assigns next, except End; the while condition ends the loop on End.
  Next next = Next::MainScreenBuild;
  while (next != Next::End) {
    switch (next) {
      case Next::MainScreenBuild:
        next = buildMainScreen();
        break;
      case Next::PanelCycle:
        next = panelCycle();
        break;
      case Next::SelectionLoopStart:
        next = selectionLoop(false);
        break;
      case Next::RestartPoint:
        next = selectionLoop(true);
        break;
      case Next::End:
        break;
    }
  }
  return 0;
}

// Defaults to the title view on page 1. An opening page file switches to page view at that page,
// wrapped into range.
bool Orvlmnu::startUp() {
  const auto& dir = pc_.currentDir();
  viewMode_ = ViewMode::Titles;
  returning_ = false;
  currentPage_ = 1;
  if (const auto page = files::readOpeningPage(dir)) {
    currentPage_ = files::wrappedPage(*page);
    viewMode_ = ViewMode::Page;
  }
  // A return point left by a launch overrides the view mode and page, and marks this start as a
  // return.
  if (files::isPresent(dir, files::kWhereFile)) {
    if (const auto where = files::readReturnPoint(dir)) {
      returning_ = where->returning;
      viewMode_ = where->viewMode;
      currentPage_ = files::wrappedPage(where->currentPage);
    }
    // A damaged one goes too, or every later start would find it again.
    files::deleteLaunchFiles(dir);
  }
  // A start that returns from a launch skips the banner, the tree rebuild and the configuration
  // check.
  if (!returning_) {
    // The tree is rebuilt unless the no-tree file is present.
    if (!FILEEXISTS(pc_, files::kNoTreeFile)) {
      openingBanner();
      updateDirectoryTree();
    }
    if (!FILEEXISTS(pc_, files::kConfigFile)) {
      showFatal(" Cannot find CONFIG.IFO file.      Program shutdown.");
      return false;
    }
  }
  timed_.read(dir);
  pointer_.reset(pc_);
  return true;
}

Orvlmnu::Next Orvlmnu::panelCycle() {
  // Waits until every mouse button is released, so the click that led to this rebuild is not read
  // again as a new choice.
  if (pointer_.present()) {
    for (;;) {
      MOUSESTATE(pc_, mouseX_, mouseY_, mouseButtons_);
      if (mouseButtons_ == 0) break;
      rowCounter_ = 1;
      pointerPlaced_ = true;
      hidePointer();
    }
  }
  if (viewMode_ == ViewMode::Page)
    drawPagePanel();
  else
    drawTitlesPanel();
  // Writes the choice field's empty mark; Backspace writes the same mark in dispatch.
  PRINTXY(fb(), "\xFE\xFE", 242, 125, 1, 7);
  return Next::SelectionLoopStart;
}

Orvlmnu::Next Orvlmnu::selectionLoop(bool restart) {
  // RestartPoint keeps the digits typed so far, and every other way in starts a fresh choice.
  if (!restart) choice_.clear();
  // The page buttons.
  button::kPgUp.drawRaised(fb());
  button::kPgDn.drawRaised(fb());
  if (pointer_.present()) {
    MOUSEMOVE(pc_, mouseX_, mouseY_);
    MOUSEAREA(pc_, 1, 1, 60, 80);
    // Until the user has held a button during a panel cycle, the pointer is moved to a fixed start
    // near the top right of the screen.
    if (!pointerPlaced_) MOUSEMOVE(pc_, 470, 70);
    showPointer();
  }
  // The blanking delay is read again and the idle clock restarted on every entry, which includes
  // each digit typed.
  blankingDelay_ = files::readBlankingDelay(pc_.currentDir());
  idleStart_ = TIMESECONDS(timeText(pc_));
  for (;;) {
    std::string key = readKey(pc_);
    bool rightButtonHeld = false;
    if (pointer_.present()) {
      MOUSESTATE(pc_, mouseX_, mouseY_, mouseButtons_);
      rightButtonHeld = mouseButtons_ == 2;
      bool rowChosen = false;
      std::string clicked = mouseKey(mouseX_, mouseY_, mouseButtons_, rowChosen);
      if (rowChosen) return choiceProcessing();
      // A click that maps to a key replaces the keyboard key for this pass.
      if (!clicked.empty()) key = std::move(clicked);
    }
    if (const auto next = blankIfIdle()) return *next;
    if (const auto next = dispatch(key, rightButtonHeld)) return *next;
    // Enter skips the clock poll and the timed-application check and goes straight to the choice.
    if (key != key::kEnterKey) {
      clock_.poll(pc_);
      if (const auto next = timedApplication()) return *next;
    }
    const bool digit = key.size() == 1 && key[0] >= '0' && key[0] <= '9';
    if (key == key::kEnterKey) return choiceProcessing();
    if (digit) {
      choice_ += key;
      // Keeps the first two digits: typing "1", "2", "3" leaves "12".
      if (choice_.size() > 2) choice_.resize(2);
      PRINTXY(fb(), choice_, 242, 125, 4, 7);
      return Next::RestartPoint;
    }
  }
}

std::optional<Orvlmnu::Next> Orvlmnu::blankIfIdle() {
  const std::int32_t now = TIMESECONDS(timeText(pc_));
  if (!config_.blankingOn()) idleStart_ = now;
  // Blanks only when now passes idleStart_ + delay: with a start of 1000 and a delay of 300, 1300
  // does nothing and 1301 blanks. With blanking off, idleStart_ follows now, so it never blanks.
  if (idleStart_ + blankingDelay_ >= now) return std::nullopt;
  hidePointer();
  ScreenBlanker(pc_, timed_).run();
  return Next::MainScreenBuild;
}

std::optional<Orvlmnu::Next> Orvlmnu::timedApplication() {
  auto line = timed_.test(pc_);
  if (!line) return std::nullopt;
  showPointer();
  // A due timed application is placed in lines_[0] and launched like a chosen line.
  lines_[0] = std::move(*line);
  return launch(0);
}

std::optional<Orvlmnu::Next> Orvlmnu::dispatch(const std::string& key, bool rightButtonHeld) {
  const bool pageMode = viewMode_ == ViewMode::Page;
  // Letter commands are compared in upper case, so t, e and s work as well.
  const std::string up = upperKey(key);
  if (up == "T" && pageMode) return titlesKey();
  if (up == "E" && pageMode) return editPage();
  const int scan = key::scanOf(key);
  // Ctrl+F1 to Ctrl+F8 are tested before F1 to F8, and Ctrl+Esc before the plain Esc exit;
  // reordering these checks would change which action a key gets.
  if (scan >= key::kCtrlF1 && scan <= key::kCtrlF8) return iconEditor(scan - key::kCtrlF1 + 1);
  // Ctrl+Esc (or Esc by the right button) opens the Esc icon editor, never the exit.
  if (key == key::kEscKey && (CTRLDOWN(pc_) || rightButtonHeld)) return iconEditor(9);
  if (scan >= key::kF1 && scan <= key::kF8) return functionKey(scan - key::kF1 + 1);
  if (up == "S") {
    hidePointer();
    pressButton(button::kSetup);
    if (!access_.actionGranted(files::ProtectedAction::Setup)) return Next::MainScreenBuild;
    runChild("ORVLSETP 2.0");
    // Setup can change the timed applications, so they are read again before the rebuild.
    timed_.read(pc_.currentDir());
    return Next::MainScreenBuild;
  }
  if (key == key::extended(key::kPgDn)) return pageKey(true);
  if (key == key::extended(key::kPgUp)) return pageKey(false);
  if (key == key::kEscKey) return exitToDos();
  // Returning SelectionLoopStart clears choice_ as well as its display.
  if (key == key::kBackspaceKey) {
    PRINTXY(fb(), "\xFE\xFE", 242, 125, 1, 7);
    return Next::SelectionLoopStart;
  }
  if (key == "/" || key == kCtrlF) return findBox();
  return std::nullopt;
}

std::string Orvlmnu::mouseKey(int x, int y, int buttons, bool& rowChosen) {
  std::string key;
  // Bar n covers y from 177 + 16n to 191 + 16n; for example, bar 1 covers 193 to 207. Bars are
  // only hit for x inside the left panel.
  const auto barOf = [&]() -> int {
    for (int n = 1; n <= 8; ++n) {
      if (x > 40 && x < 267 && y > 176 + 16 * n && y < 192 + 16 * n) return n;
    }
    return 0;
  };
  // The right button gives Ctrl+Fn on a bar, or Esc on the Esc button; dispatch turns that Esc
  // into the exit's icon editor.
  if (buttons == 2) {
    if (const int n = barOf())
      key = key::extended(static_cast<unsigned char>(key::kCtrlF1 - 1 + n));
    if (x > 39 && x < 83 && y > 115 && y < 149) key = key::kEscKey;
  } else if (buttons == 1) {
    if (const int n = barOf()) key = key::extended(static_cast<unsigned char>(key::kF1 - 1 + n));
    if (x > 39 && x < 107 && y > 149 && y < 186) key = "T";
    if (x > 107 && x < 267 && y > 149 && y < 186) key = "E";
    if (x > 85 && x < 177 && y > 115 && y < 150) key = "S";
    if (x > 39 && x < 83 && y > 115 && y < 149) key = key::kEscKey;
    if (x > 487 && x < 527 && y > 68 && y < 88) key = key::extended(key::kPgUp);
    if (x > 527 && x < 570 && y > 68 && y < 88) key = key::extended(key::kPgDn);
    for (int k = 1; k <= 20 && x > 295 && x < 595; ++k) {
      if (y > 98 + 16 * k && y < 108 + 16 * k) {
        // In page view the row number itself is the choice. In title view it is offset by the
        // first listed title: with titlesFirst_ 21, row 3 gives 23.
        choice_ = INTTOSTR(viewMode_ == ViewMode::Page ? k : titlesFirst_ + k - 1);
        rowChosen = true;
      }
    }
  }
  return key;
}

Orvlmnu::Next Orvlmnu::exitToDos() {
  hidePointer();
  pressButton(button::kEsc);
  if (!access_.actionGranted(files::ProtectedAction::DosExit)) return Next::MainScreenBuild;
  // With an Esc icon application, the menu moves to its drive and directory and stuffs its run
  // file plus Enter, so that command runs once the menu has ended.
  if (const auto escApp = files::readIconApp(pc_.currentDir(), 9)) {
    setTextScreen(pc_);
    SETDRIVE(pc_, escApp->driveLetter);
    CHANGEDIR(pc_, escApp->driveLetter + ":\\" + escApp->directory);
    printRestartMessage("VANT");
    emptyKeyboard();
    STUFFKEYS(pc_, escApp->runFile + std::string(key::kEnterKey));
  } else {
    setTextScreen(pc_);
    textColour(pc_, 7, 0);
    CHANGEDIR(pc_, "C:\\");
    clearScreen(pc_);
    printRestartMessage("VANT");
  }
  pc_.presentIfChanged();
  return Next::End;
}

void Orvlmnu::showFatal(std::string_view message) {
  print(pc_, message);
  pc_.presentIfChanged();
  // The prompt that follows is on the text screen: say it there too, or the reason is lost.
  if (pc_.video().mode() == pc::VideoMode::Graphics) {
    setTextScreen(pc_);
    print(pc_, message);
    pc_.presentIfChanged();
  }
}

void Orvlmnu::pressButton(const Button& button) {
  button.drawPressed(fb());
  pc_.presentIfChanged();
}

void Orvlmnu::emptyKeyboard() {
  // Taken from the buffer itself: a key poll here would be an input wait, where a scripted run
  // hands over its next keys, and they would be lost before the interpreter could read them.
  while (!pc_.keyboard().empty()) pc_.keyboard().pop();
}

void Orvlmnu::runChild(std::string_view commandLine) {
  pc_.runCommand(commandLine);
}

}  // namespace vant::shell
