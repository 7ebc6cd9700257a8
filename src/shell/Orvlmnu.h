#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "common/files/ConfigFile.h"
#include "common/files/FolderLookup.h"
#include "common/files/PageFile.h"
#include "common/files/WhereFile.h"
#include "common/machine/MousePointer.h"
#include "common/screen/Button.h"
#include "common/screen/HeaderLine.h"
#include "pc/VirtualPc.h"
#include "shell/AccessControl.h"
#include "shell/TimedTest.h"

namespace vant::shell {

// The menu shell: the main screen with its pages of applications, the selection loop that
// polls keyboard, mouse and clock, and the launching of the chosen application.
class Orvlmnu {
 public:
  explicit Orvlmnu(pc::VirtualPc& pc) : pc_(pc) {}
  int run(std::string_view commandTail);

  // Where the shell's control goes next; the selection loop's commands end in one of these.
  enum class Next { MainScreenBuild, PanelCycle, SelectionLoopStart, RestartPoint, End };
  // The whole main screen from scratch (also what a benchmark measures).
  Next buildMainScreen();

 private:
  using ViewMode = files::ViewMode;

  // Start-up and the main loop.
  bool startUp();
  Next panelCycle();
  Next selectionLoop(bool restart);
  // The command a key stands for; nullopt when it is none (the loop goes on).
  std::optional<Next> dispatch(const std::string& key, bool rightButtonHeld);
  std::string mouseKey(int x, int y, int buttons, bool& rowChosen);
  Next exitToDos();
  // The blanker when the idle time is up, and the timed application when it is due; nullopt
  // when the pass goes on.
  std::optional<Next> blankIfIdle();
  std::optional<Next> timedApplication();

  // The main screen's parts.
  void drawFrameAndPanels();
  void drawFunctionKeyLabels(const files::FolderListing& here);
  void drawLogo(const files::FolderListing& here);

  // The right panel and the Choice field.
  void drawPagePanel();
  void drawTitlesPanel();
  void drawRow(int row, std::string_view number, std::string_view title, int numberColour,
               bool empty);
  void drawRowTexts(int row, std::string_view number, std::string_view title, int numberColour,
                    int textColour);
  Next choiceProcessing();
  Next pageKey(bool down);
  Next titlesKey();
  Next editPage();
  // Hands the page and line over in APP.DAT and runs the editor; nothing runs when it cannot.
  void startEditor(int line);
  bool untitledPageDialog(int page);
  bool emptyLineDialog();

  // Launching.
  Next launch(int n);
  std::string parameterDialog();
  bool diskPrompt(const files::AppLine& line);
  Next fastLoadLaunch(const files::AppLine& line, const std::string& runFile, bool hasParameter,
                      const std::string& parameter);
  Next residentLaunch(const files::AppLine& line, const std::string& runFile,
                      const std::string& parameter);
  void waitForContinue(std::string_view prompt);
  void runChild(std::string_view commandLine);

  // The function keys and the icon application editor (module 9: the Esc application).
  Next functionKey(int n);
  Next iconEditor(int module);
  Next findBox();
  void runCalculator();
  void runStatusScreen();
  void dosShell();
  void printRestartMessage(std::string_view command);

  // The opening banner and the tree update of a fresh start.
  void openingBanner();
  void updateDirectoryTree();

  // The shell draws with the pointer hidden.
  void hidePointer() { pointer_.hide(pc_); }
  void showPointer() { pointer_.show(pc_); }
  void emptyKeyboard();
  // A message the shell ends with, on the screen showing and on the text screen.
  void showFatal(std::string_view message);
  void pressButton(const Button& button);

  pc::VirtualPc& pc_;
  pc::Framebuffer& fb() { return pc_.video().framebuffer(); }

  // Program-wide state.
  ViewMode viewMode_ = ViewMode::Titles;
  int currentPage_ = 1;
  bool returning_ = false;
  int titlesFirst_ = 1;
  std::string choice_;
  int rowCounter_ = 1;
  std::array<std::string, 8> labels_;
  files::InstallConfig config_;
  std::array<files::AppLine, files::kLinesPerPage + 1> lines_;  // 0 for function keys
  std::string pageTitle_;
  std::array<std::string, files::kPageCount> pageTitles_;
  MousePointer pointer_;
  AccessControl access_{pc_};
  int mouseX_ = 0, mouseY_ = 0, mouseButtons_ = 0;
  bool pointerPlaced_ = false;
  ClockRefresher clock_;
  TimedTest timed_;
  std::int32_t blankingDelay_ = 30;  // seconds
  std::int32_t idleStart_ = 0;       // seconds since midnight
  std::string versionLine_;          // the status screen's, from its last look
};

}  // namespace vant::shell
