#include "results/core/curve_rules.h"

#include <array>
#include <cstddef>

namespace {

constexpr std::array<int, 25> kColours = {160, 45,  170, 75,  95,  185, 100, 195, 110,
                                          210, 220, 230, 235, 150, 145, 140, 130, 120,
                                          200, 190, 180, 175, 65,  165, 35};
constexpr std::array<int, 13> kMarkers = {3, 4, 5, 13, 14, 15, 16, 17, 18, 21, 31, 32, 33};

}  // namespace

int TzCurveColour(int k) { return kColours[static_cast<std::size_t>((k - 1) % 25)]; }

int TzCurveMarker(int k) {
  return k <= 104 ? kMarkers[static_cast<std::size_t>((k - 1) % 13)] : kMarkers[0];
}
