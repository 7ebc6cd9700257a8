/*
 * An axis-aligned pixel rectangle with exclusive right and bottom edges: contains asks whether b
 * lies wholly inside, and overlaps asks whether the two share any pixel, so boxes that only touch
 * do not overlap.
 */
#pragma once
// A rectangle of pixels.

namespace vant::bench {

struct Box {
  int x = 0, y = 0, width = 0, height = 0;

  bool contains(const Box& b) const {
    return b.x >= x && b.y >= y && b.x + b.width <= x + width && b.y + b.height <= y + height;
  }
  bool overlaps(const Box& b) const {
    return b.x < x + width && x < b.x + b.width && b.y < y + height && y < b.y + b.height;
  }
};

}  // namespace vant::bench
