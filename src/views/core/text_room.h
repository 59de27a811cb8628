#pragma once
// Where a picture's texts may still stand: the boxes already taken by the
// texts drawn (and by the signs a text must not cover), each in the
// picture's own units. A text whose box would meet one is left out whole,
// so that no text is drawn over another or over another's background,
// however small the picture and however thin its layers.
#include <vector>

// A box in the picture's units, y upward.
struct RoomBox {
  double left = 0, bottom = 0, right = 0, top = 0;
};

// Whether two boxes share more than an edge (boxes computed edge to edge,
// whatever the rounding of the sums that placed them, only touch).
bool BoxesMeet(const RoomBox& a, const RoomBox& b);

class TextRoom {
 public:
  // Whether `b` keeps clear of every box taken so far, touching them at
  // most (the lines of one block stand edge to edge; a box with no size,
  // or not finite, never does: nothing is drawn where it would be).
  bool Free(const RoomBox& b) const;
  // Takes `b` whatever it meets: for what must be drawn where it is.
  void Take(const RoomBox& b) { taken_.push_back(b); }
  // Takes `b` and says so when it is free; leaves everything as it was
  // otherwise.
  bool TakeIfFree(const RoomBox& b) {
    if (!Free(b)) return false;
    Take(b);
    return true;
  }
  // Keeps every box inside `b`, the picture: one reaching out of it is
  // never free.
  void KeepInside(const RoomBox& b) {
    bounds_ = b;
    bounded_ = true;
  }
  const std::vector<RoomBox>& Taken() const { return taken_; }

 private:
  bool bounded_ = false;
  RoomBox bounds_;
  std::vector<RoomBox> taken_;
};
