#pragma once
// A fresh off-screen surface per test, with the drawing state the tests
// assume (direct colours, white background, whole area, pixel-sized units).
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "kit/events.h"
#include "kit/graphics.h"
#include "kit/test_seam.h"

namespace kitgfx_test {

inline constexpr int kWhite = 0xffffff;
inline constexpr int kBlack = 0;
inline constexpr int kRed = 255;           // KitRgb(255, 0, 0)
inline constexpr int kBlue = 255 * 65536;  // KitRgb(0, 0, 255)

class Surface : public ::testing::Test {
 protected:
  static constexpr int kW = 200, kH = 100;
  int window = 0;

  void SetUp() override {
    window = kit::test::MakeTestSurface(kW, kH);
    kit::IGrSelect(kit::TargetWindow, window);
    kit::KitColourMode(24);
    kit::KitDefineColour(0, kWhite);
    kit::IGrArea(0, 0, 1, 1);
    // One user unit a pixel, y upward: pixel (px, py) is user (px, kH-1-py).
    kit::IGrUnits(0, 0, kW - 1, kH - 1);
    kit::KitClearArea();
    kit::KitLineType(0);
    kit::KitLineThickness(1);
    kit::KitFillStyle(4, 4, 1);
    kit::IGrColourN(kBlack);
    kit::KitTextAttributes(0, 0.0, 0, 1);
  }

  kit::test::Picture Pic() const { return kit::test::CurrentPicture(); }
  // Pixel at user point (x, y).
  int At(double x, double y) const {
    int px = 0, py = 0;
    kit::test::UserToPixel(x, y, px, py);
    return Pic().at(px, py);
  }
};

// Takes every queued event up to a marker of our own, so that a test sees
// exactly the events its actions posted.
inline std::vector<kit::Event> DrainEvents() {
  kit::Event marker;
  marker.type = kit::MenuCommandEvent;
  marker.value1 = -424242;
  kit::test::QueueEvent(marker);
  std::vector<kit::Event> got;
  kit::Event e;
  while (kit::KitNextEvent(e) && !(e.type == kit::MenuCommandEvent && e.value1 == -424242))
    got.push_back(e);
  return got;
}

}  // namespace kitgfx_test
