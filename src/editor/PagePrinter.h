#pragma once
#include <string>
#include <string_view>

#include "editor/EditorSession.h"

namespace vant::editor {

// Option E: the page printed on LPT1 as one 66-line report, after the user has set the paper.
class PagePrinter {
 public:
  explicit PagePrinter(EditorSession& session) : s_(session) {}
  void run();

 private:
  void drawWindow();
  // Waits for the printer; false when the user gives up with Esc.
  bool waitUntilReady();

  EditorSession& s_;
};

// The report's text: 66 lines of an 80-column printer, each ended by CR LF; date is mm-dd-yyyy.
std::string pageReport(const files::PageFile& page, std::string_view date);

}  // namespace vant::editor
