#pragma once
#include <optional>
#include <string_view>

#include "editor/EditorSession.h"
#include "pc/VirtualPc.h"

namespace vant::editor {

// The applications list editor: the page the menu names in APP.DAT, edited through an options
// menu, or one of its lines edited directly.
class Orvledit {
 public:
  explicit Orvledit(pc::VirtualPc& pc) : session_(pc) {}
  int run(std::string_view commandTail);

 private:
  // Loads the page, or creates it through the new-page dialog; false when the user gave none.
  bool loadPage();
  bool newPageDialog();
  void drawBackground();
  void drawMenuFrame();
  void drawOptions();
  // A letter A to G, or nullopt for Esc.
  std::optional<Option> chooseOption();
  // Runs the option; false when the editor ends with it.
  bool dispatch(Option option);
  void leave();

  EditorSession session_;
  std::string longDate_;
};

}  // namespace vant::editor
