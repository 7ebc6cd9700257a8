#pragma once
#include <iosfwd>

#include "launcher/Options.h"

namespace vant::launcher {

// The options that work on the installation's files and end without starting the PC. Each
// returns vant's exit status.

// --check: prints FILE:LINE: PROBLEM for every fault of the data files to out; 1 when there is
// one or no installation, 0 (and nothing printed) when all is well. Creates nothing.
int runCheck(const Options& options, std::ostream& out, std::ostream& err);

// --import-desktop: the desktop's applications onto pages of the installation, which is made
// first when missing (and then holds them already).
int runDesktopImport(const Options& options, std::ostream& out, std::ostream& err);

}  // namespace vant::launcher
