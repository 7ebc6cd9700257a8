/*
 * Parses the measuring program's command line. Options come as name/value pairs up to "--", and
 * everything after it is the command to run. It also maps excluded rectangles from picture
 * coordinates into window pixels.
 */
#include "Options.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace vant::bench {
namespace {

constexpr const char* kUsage =
    "usage: vant_window_bench [--stdin FILE] [--settle S] [--idle S] [--keys N] [--key-names A,B]\n"
    "                         [--picture WxH] [--exclude X,Y,W,H]... [--seed N] -- COMMAND...\n";

std::vector<std::string> split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::istringstream in(text);
  for (std::string part; std::getline(in, part, separator);) parts.push_back(part);
  return parts;
}

// Fractional seconds are allowed: "1.5" gives 1500 ms, and text atof cannot read gives 0.
std::chrono::milliseconds seconds(const char* text) {
  return std::chrono::milliseconds(static_cast<long long>(std::atof(text) * 1000));
}

}  // namespace

std::optional<Options> parseOptions(int argc, char** argv) {
  Options options;
  int i = 1;
  for (; i < argc && std::string(argv[i]) != "--"; ++i) {
    const std::string option = argv[i];
    // An option with no value ends the loop. The ++i below then steps past it, leaving command
    // empty, so the usage message is printed.
    if (i + 1 >= argc) break;
    const char* value = argv[++i];
    // A fresh zeroed box for each option, so an --exclude or --picture value never sees an earlier
    // one's numbers.
    Box box;
    if (option == "--stdin") {
      options.stdinFile = value;
    } else if (option == "--settle") {
      options.settle = seconds(value);
    } else if (option == "--idle") {
      options.idle = seconds(value);
    } else if (option == "--keys") {
      options.keys = std::atoi(value);
    } else if (option == "--key-names") {
      options.keyNames = split(value, ',');
    } else if (option == "--seed") {
      options.seed = static_cast<unsigned>(std::strtoul(value, nullptr, 10));
    } else if (option == "--exclude" &&
               std::sscanf(value, "%d,%d,%d,%d", &box.x, &box.y, &box.width, &box.height) == 4) {
      // Each --exclude adds one more rectangle.
      options.excluded.push_back(box);
    } else if (option == "--picture" && std::sscanf(value, "%dx%d", &box.width, &box.height) == 2 &&
               box.width > 0 && box.height > 0) {
      options.picture = box;
    } else {
      std::fprintf(stderr, "bad option %s %s\n%s", option.c_str(), value, kUsage);
      return std::nullopt;
    }
  }
  // ++i skips the "--" itself.
  for (++i; i < argc; ++i) options.command.push_back(argv[i]);
  // An empty --key-names value splits into no names and is rejected here.
  if (options.command.empty() || options.keyNames.empty()) {
    std::fputs(kUsage, stderr);
    return std::nullopt;
  }
  return options;
}

std::vector<Box> excludedInWindow(const Options& options, int width, int height) {
  if (!options.picture) return options.excluded;
  const Box& picture = *options.picture;
  // Example: a 320x200 picture in a 1000x700 window gives scale min(3,3)=3, left (1000-960)/2=20
  // and top (700-600)/2=50. A picture larger than the window keeps scale 1 with offsets clamped to
  // 0.
  const int scale = std::max(1, std::min(width / picture.width, height / picture.height));
  const int left = std::max(0, (width - picture.width * scale) / 2);
  const int top = std::max(0, (height - picture.height * scale) / 2);
  std::vector<Box> boxes;
  for (const Box& b : options.excluded)
    boxes.push_back({left + b.x * scale, top + b.y * scale, b.width * scale, b.height * scale});
  return boxes;
}

}  // namespace vant::bench
