#pragma once
#include <string>

#include "common/files/PageFile.h"
#include "common/machine/MousePointer.h"
#include "common/screen/HeaderLine.h"
#include "pc/VirtualPc.h"

namespace vant::editor {

// The options of the editor's menu, A to G.
enum class Option { AddEdit = 1, Delete, List, Title, Print, DeletePage, TreeUpdate };

// What every screen of the editor works on: the machine, the pointer, the header clock and the
// page held in memory for the whole run.
struct EditorSession {
  explicit EditorSession(pc::VirtualPc& machine) : pc(machine) {}

  pc::VirtualPc& pc;
  MousePointer pointer;
  ClockRefresher clock;
  int pageNumber = 0;
  files::PageFile page;
  int recordCount = 0;      // records the page file held when last loaded
  bool singleLine = false;  // the menu handed over one line: no options menu

  pc::Framebuffer& fb() { return pc.video().framebuffer(); }
  // Reads the page file again; false when it is gone.
  bool reload();
  // Rewrites the page file with the title and the first records lines. False, and a beep, when
  // it could not be written: the old file then stays as it was.
  bool save(int records);
  // The option's bar drawn sunken with its texts in white, as each option starts.
  void showSelected(Option option);
};

// The option's letter and its 44-character text.
char optionLetter(Option option);
std::string optionText(Option option);
int optionBarRow(Option option);

}  // namespace vant::editor
