#pragma once
#include "editor/EditorSession.h"

namespace vant::editor {

// Option C: every line of the page in one window, sorted by title on request, and the sorted
// order saved when the user asks.
class PageListing {
 public:
  explicit PageListing(EditorSession& session) : s_(session) {}
  void run();

 private:
  void drawList();
  // The key that ends the wait: "S" for Sort, anything else continues.
  std::string waitForKey();
  void offerToSave();

  EditorSession& s_;
};

// Sorts the 20 lines by title, upper-cased, by character code; equal titles keep their order
// and empty titles become the empty-title marker, which sorts after every title.
void sortByTitle(files::PageFile& page);
inline constexpr char kEmptyTitleMarker = '\xFE';

}  // namespace vant::editor
