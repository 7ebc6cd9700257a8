#pragma once
#include "common/files/PageFile.h"
#include "launcher/Installation.h"

namespace vant::launcher {

// The page a new installation starts with: a shell on the text screen, then whichever of a
// text-mode file manager, a graphical file manager, a web browser, a text editor and a process
// viewer are installed. Each runs in home, the user's home folder; the graphical ones detached.
files::PageFile firstPage(const DosPlace& home);

}  // namespace vant::launcher
