// The find box's hand-over: the chosen line is started as if its number had been typed on its
// page, so its password and prompts apply.
#include "common/machine/TimeTexts.h"
#include "common/screen/TextDraw.h"
#include "shell/FindBox.h"
#include "shell/Orvlmnu.h"

namespace vant::shell {

Orvlmnu::Next Orvlmnu::findBox() {
  std::vector<FoundLine> lines;
  for (int page = 1; page <= files::kPageCount; ++page) {
    const auto file = files::readPageForMenu(pc_.currentDir(), page);
    if (!file) continue;
    for (int k = 1; k <= files::kLinesPerPage; ++k) {
      const files::AppLine& line = file->lines[static_cast<std::size_t>(k - 1)];
      if (!line.title.empty() && !line.runFile.empty()) lines.push_back({page, k, line.title});
    }
  }
  const auto chosen = FindBox(pc_, pointer_, clock_, std::move(lines)).run();
  if (!chosen) return Next::SelectionLoopStart;
  hidePointer();
  viewMode_ = ViewMode::Page;
  currentPage_ = chosen->page;
  drawPagePanel();
  choice_ = INTTOSTR(chosen->line);
  PRINTXY(fb(), choice_, 242, 125, 4, 7);
  return choiceProcessing();
}

}  // namespace vant::shell
