#pragma once
#include <filesystem>
#include <memory>
#include <string_view>

#include "pc/RunStopped.h"
#include "pc/VirtualPc.h"
#include "pc/backends/headless/HeadlessBackend.h"

namespace vant::testing {

// A machine driven by a headless script on a virtual clock, with its current
// directory as the installation directory.
inline std::unique_ptr<pc::VirtualPc> scriptedMachine(std::string_view script,
                                                      const std::filesystem::path& dir) {
  auto backend = std::make_unique<pc::HeadlessBackend>(
      pc::parseScript(script), pc::HeadlessBackend::Options{dir, std::nullopt});
  return std::make_unique<pc::VirtualPc>(std::move(backend),
                                         pc::Clock::startingAt({1991, 6, 15, 13, 5, 9, 0}), dir);
}

// Runs body until it returns or the script stops it; the exit status.
template <typename Body>
int runScripted(Body&& body) {
  try {
    body();
    return 0;
  } catch (const pc::RunStopped& stop) {
    return stop.exitStatus;
  }
}

}  // namespace vant::testing
