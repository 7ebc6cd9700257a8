/*
 * Captures an X window's pixels as a row-major array of 32-bit values, with excluded rectangles
 * blanked to 0. It also finds the bounding box of the pixels that differ between two captures. The
 * constructor sets up a shared-memory image when the MIT-SHM extension and segment are available;
 * otherwise read() calls XGetImage each time. exclude() grows the excluded set, merging a new box
 * into the first one it overlaps.
 */
#include "WindowPicture.h"

#include <sys/ipc.h>
#include <sys/shm.h>

#include <algorithm>

namespace vant::bench {

WindowPicture::WindowPicture(Display* display, Window window, int width, int height,
                             std::vector<Box> excluded)
    : display_(display),
      window_(window),
      width_(width),
      height_(height),
      excluded_(std::move(excluded)) {
  XWindowAttributes attributes;
  if (!XShmQueryExtension(display_) || !XGetWindowAttributes(display_, window_, &attributes))
    return;
  image_ = XShmCreateImage(display_, attributes.visual, attributes.depth, ZPixmap, nullptr,
                           &segment_, width_, height_);
  if (!image_) return;
  // Marked for removal at once: it goes when both sides let go, even if this process dies.
  segment_.shmid = shmget(IPC_PRIVATE, static_cast<std::size_t>(image_->bytes_per_line) * height_,
                          IPC_CREAT | 0600);
  void* memory = segment_.shmid < 0 ? nullptr : shmat(segment_.shmid, nullptr, 0);
  if (segment_.shmid >= 0) shmctl(segment_.shmid, IPC_RMID, nullptr);
  if (!memory || memory == reinterpret_cast<void*>(-1)) {
    XDestroyImage(image_);  // read() falls back to a plain XGetImage
    image_ = nullptr;
    return;
  }
  segment_.shmaddr = image_->data = static_cast<char*>(memory);
  segment_.readOnly = False;
  XShmAttach(display_, &segment_);
  // XSync waits until the server has processed the attach before the image is used.
  XSync(display_, False);
}

WindowPicture::~WindowPicture() {
  if (!image_) return;
  XShmDetach(display_, &segment_);
  XSync(display_, False);
  shmdt(segment_.shmaddr);
  // Clearing data keeps XDestroyImage from freeing the shared segment that was just detached.
  image_->data = nullptr;
  XDestroyImage(image_);
}

Picture WindowPicture::read() {
  XImage* image = image_;
  if (image_) {
    // An empty Picture on failure; changedArea counts that as the whole window changed.
    if (!XShmGetImage(display_, window_, image_, 0, 0, AllPlanes)) return {};
  } else {
    image = XGetImage(display_, window_, 0, 0, width_, height_, AllPlanes, ZPixmap);
    if (!image) return {};
  }
  Picture picture(static_cast<std::size_t>(width_) * height_);
  for (int y = 0; y < height_; ++y) {
    auto* row = picture.data() + static_cast<std::size_t>(y) * width_;
    // 32-bit rows are copied straight from the image; any other depth goes pixel by pixel through
    // XGetPixel.
    if (image->bits_per_pixel == 32) {
      const char* from = image->data + static_cast<std::ptrdiff_t>(y) * image->bytes_per_line;
      std::copy_n(reinterpret_cast<const std::uint32_t*>(from), width_, row);
    } else {
      for (int x = 0; x < width_; ++x) row[x] = static_cast<std::uint32_t>(XGetPixel(image, x, y));
    }
    for (const Box& box : excluded_) {
      if (y < box.y || y >= box.y + box.height) continue;
      // Clamping to the row keeps a box that reaches past the window's edges inside the picture.
      const int from = std::clamp(box.x, 0, width_), to = std::clamp(box.x + box.width, 0, width_);
      std::fill(row + from, row + to, 0);
    }
  }
  if (image != image_) XDestroyImage(image);
  return picture;
}

Box WindowPicture::changedArea(const Picture& before, const Picture& after) const {
  // When sizes differ or there is no earlier picture, the whole window counts as changed.
  if (before.size() != after.size() || before.empty()) return {0, 0, width_, height_};
  int left = width_, top = height_, right = -1, bottom = -1;
  for (int y = 0; y < height_; ++y) {
    const auto* a = before.data() + static_cast<std::size_t>(y) * width_;
    const auto* b = after.data() + static_cast<std::size_t>(y) * width_;
    // Equal rows are skipped whole; only rows that differ are scanned column by column.
    if (std::equal(a, a + width_, b)) continue;
    top = std::min(top, y);
    bottom = y;
    for (int x = 0; x < width_; ++x) {
      if (a[x] == b[x]) continue;
      left = std::min(left, x);
      right = std::max(right, x);
    }
  }
  // No differing pixel at all gives an all-zero Box.
  if (right < 0) return {};
  // Example: differences at (3,5) and (7,9) give {3, 5, 5, 5}.
  return {left, top, right - left + 1, bottom - top + 1};
}

void WindowPicture::exclude(const Box& box) {
  for (Box& b : excluded_) {
    // Only the first overlapping box grows. If the grown box now overlaps others, they stay
    // separate entries.
    if (!b.overlaps(box)) continue;
    const int right = std::max(b.x + b.width, box.x + box.width);
    const int bottom = std::max(b.y + b.height, box.y + box.height);
    b.x = std::min(b.x, box.x);
    b.y = std::min(b.y, box.y);
    b.width = right - b.x;
    b.height = bottom - b.y;
    return;
  }
  excluded_.push_back(box);
}

}  // namespace vant::bench
