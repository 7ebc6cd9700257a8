#pragma once
#include <optional>
#include <string>

#include "common/machine/MousePointer.h"
#include "common/screen/HeaderLine.h"
#include "pc/VirtualPc.h"
#include "shell/TitleFilter.h"

namespace vant::shell {

// The find box over the right panel: typing filters the applications of all pages, the arrows
// or a click choose one. The screen under it comes back as it was.
class FindBox {
 public:
  FindBox(pc::VirtualPc& pc, MousePointer& pointer, ClockRefresher& clock,
          std::vector<FoundLine> lines)
      : pc_(pc), pointer_(pointer), clock_(clock), filter_(std::move(lines)) {}
  // The chosen line; nullopt when the user closed the box.
  std::optional<FoundLine> run();

 private:
  static constexpr int kRows = 19;  // result rows under the query row
  void drawQuery();
  void drawResults();
  void drawRow(int row, const FoundLine& line, bool chosen);
  // The result under a click, or -1.
  int resultAt(int x, int y) const;

  pc::VirtualPc& pc_;
  MousePointer& pointer_;
  ClockRefresher& clock_;
  TitleFilter filter_;
  std::string query_;
  const std::vector<int>* shown_ = nullptr;
  int first_ = 0;   // the result in the first row
  int chosen_ = 0;  // the highlighted result
};

}  // namespace vant::shell
