#pragma once
// What a window shows, read back through shared memory, with the rectangles that change by
// themselves (a clock) blanked, so that two pictures are equal unless something else changed.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>

#include <cstdint>
#include <vector>

#include "Box.h"

namespace vant::bench {

using Picture = std::vector<std::uint32_t>;

class WindowPicture {
 public:
  // excluded: in the window's pixels.
  WindowPicture(Display* display, Window window, int width, int height, std::vector<Box> excluded);
  ~WindowPicture();
  WindowPicture(const WindowPicture&) = delete;
  WindowPicture& operator=(const WindowPicture&) = delete;

  // Empty when the window cannot be read (gone, or partly off the screen).
  Picture read();
  // The smallest box holding every pixel that differs (the whole window if either is empty).
  Box changedArea(const Picture& before, const Picture& after) const;
  // Left out of later reads too; an overlapping excluded box grows to hold it.
  void exclude(const Box& box);
  const std::vector<Box>& excluded() const { return excluded_; }

 private:
  Display* display_;
  Window window_;
  int width_, height_;
  std::vector<Box> excluded_;
  XImage* image_ = nullptr;
  XShmSegmentInfo segment_{};
};

}  // namespace vant::bench
