#pragma once
#include "editor/EditorSession.h"

namespace vant::editor {

// Option D: a new title for the page, written on Enter.
void changePageTitle(EditorSession& session);
// Option F: the page file deleted after a Yes; true when it was (the editor then ends).
bool deletePage(EditorSession& session);
// Option G: the tree list of drive C scanned again and its picture rebuilt.
void updateDirectoryTree(EditorSession& session);

}  // namespace vant::editor
