#pragma once
#include <string>
#include <vector>

#include "pc/VirtualPc.h"
#include "pc/host/HostProcess.h"

namespace vant::pc {

// Runs a Linux program on the text screen until it ends: its output shows live, the
// keys typed meanwhile go to it, and the window stays responsive. The current DOS
// directory is its working folder. Returns its exit status, or -1 when it could not start
// (a message is printed on the text screen).
int runHostProgram(VirtualPc& pc, const std::vector<std::string>& argv,
                   const HostProcess::Redirect& redirect = {},
                   const std::vector<std::string>& env = {});

}  // namespace vant::pc
