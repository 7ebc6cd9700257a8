#pragma once
// The measuring program's command line.
#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "WindowPicture.h"

namespace vant::bench {

struct Options {
  std::vector<std::string> command;
  std::string stdinFile = "/dev/null";
  std::chrono::milliseconds settle{2000};  // after the map, for the first picture to complete
  std::chrono::milliseconds idle{10000};   // of waiting for a key, for the idle CPU
  int keys = 20;
  std::vector<std::string> keyNames{"Next", "Prior"};  // sent in turn
  std::vector<Box> excluded;
  // When set, excluded is in the coordinates of a picture of this size that the window shows
  // scaled up by the largest whole factor that fits, centred.
  std::optional<Box> picture;
  unsigned seed = 0;
};

// Nullopt (after a message on stderr) when the command line is wrong.
std::optional<Options> parseOptions(int argc, char** argv);

// The excluded rectangles in the pixels of a window of that size.
std::vector<Box> excludedInWindow(const Options& options, int width, int height);

}  // namespace vant::bench
