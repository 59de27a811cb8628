#include "views/core/text_room.h"

#include <cmath>

namespace {

bool Sound(const RoomBox& b) {
  return std::isfinite(b.left) && std::isfinite(b.right) && std::isfinite(b.bottom) &&
         std::isfinite(b.top) && b.right > b.left && b.top > b.bottom;
}

// a below b by more than the rounding of the sums that placed them, so
// that boxes computed edge to edge count as touching.
bool Below(double a, double b) { return a < b - 1e-9 * (1 + std::fabs(a) + std::fabs(b)); }

}  // namespace

bool BoxesMeet(const RoomBox& a, const RoomBox& b) {
  const bool across = Below(a.left, b.right) && Below(b.left, a.right);
  const bool upDown = Below(a.bottom, b.top) && Below(b.bottom, a.top);
  return across && upDown;
}

bool TextRoom::Free(const RoomBox& b) const {
  if (!Sound(b)) return false;
  if (bounded_ && (b.left < bounds_.left || b.right > bounds_.right || b.bottom < bounds_.bottom ||
                   b.top > bounds_.top))
    return false;
  for (const RoomBox& t : taken_)
    if (BoxesMeet(b, t)) return false;
  return true;
}
