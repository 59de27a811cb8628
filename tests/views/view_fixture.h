#pragma once
// The project window with a new project in it, and ways to read the main
// picture back: pixels at user positions, and texts compared with the same
// text drawn alone by the toolkit at the same place.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>

#include "base/view_state.h"
#include "kit/dialogs.h"
#include "kit/graphics.h"
#include "kit/test_seam.h"
#include "kit/windows.h"
#include "project/core/project_data.h"
#include "project/core/result_data.h"
#include "shell/project_commands.h"
#include "support/project_window_fixture.h"
#include "views/core/profile_geometry.h"
#include "views/main_view.h"

namespace viewtest {

namespace fs = std::filesystem;

constexpr int kProfileWindow = 3;

inline int Rgb(int r, int g, int b) { return r + 256 * g + 65536 * b; }

// How a text is drawn: the toolkit calls that set the font, the
// attributes and the colour, then the text itself.
struct TextDrawing {
  std::function<void()> setUp;
  std::function<void()> draw;
  int background = 0xFFFFFF;
};

// Selects the profile view as the graphics target and returns its picture.
inline kit::test::Picture Profile() {
  kit::KitSelectWindow(kProfileWindow);
  kit::IGrSelect(kit::TargetWindow);
  return kit::test::CurrentPicture();
}
// Colour at a user position of the profile view.
inline int At(const kit::test::Picture& pic, double x, double y) {
  int px = 0, py = 0;
  kit::test::UserToPixel(x, y, px, py);
  return pic.at(px, py);
}
// Number of pixels of `colour` in the user rectangle (x1, y1)-(x2, y2).
inline int Count(const kit::test::Picture& pic, double x1, double y1, double x2, double y2,
                 int colour) {
  int ax = 0, ay = 0, bx = 0, by = 0;
  kit::test::UserToPixel(x1, y1, ax, ay);
  kit::test::UserToPixel(x2, y2, bx, by);
  int n = 0;
  for (int py = std::min(ay, by); py <= std::max(ay, by); ++py)
    for (int px = std::min(ax, bx); px <= std::max(ax, bx); ++px)
      if (pic.at(px, py) == colour) ++n;
  return n;
}

// Share of the pixels of a text, drawn alone on a surface of the same
// size and units, that the picture shows in the same colour. Near 1 when
// the text stands there; well below when another text or none does.
inline double TextMatch(const kit::test::Picture& pic, double left, double bottom, double right,
                        double top, const TextDrawing& t, int* textPixels = nullptr) {
  const int surface = kit::test::MakeTestSurface(pic.width, pic.height);
  kit::IGrSelect(kit::TargetWindow, surface);
  kit::IGrArea(0, 0, 1, 1);
  kit::KitDefineColour(0, t.background);
  kit::KitClearArea();
  kit::IGrUnits(left, bottom, right, top);
  t.setUp();
  t.draw();
  const kit::test::Picture ref = kit::test::CurrentPicture();
  int drawn = 0, same = 0;
  for (int y = 0; y < ref.height; ++y)
    for (int x = 0; x < ref.width; ++x) {
      const int r = ref.at(x, y);
      if (r == t.background) continue;
      ++drawn;
      if (pic.at(x, y) == r) ++same;
    }
  kit::KitDefineColour(0, 0xFFFFFF);
  if (textPixels) *textPixels = drawn;
  return drawn == 0 ? 0.0 : static_cast<double>(same) / drawn;
}

// The project window built by hand around a new project, its profile
// view scaled to the project.
class ViewTest : public ProjectWindowByHand {
 protected:
  void SetUp() override {
    ProjectWindowByHand::SetUp();
    ScaleProfileView();
  }
};

// The profile's text settings: Arial of the profile, colour by mode.
inline std::function<void()> ProfileText(int mode, int colour, int justification, double angle) {
  return [=] {
    kit::KitTextOption(3, 3);
    kit::WGrTextFont(102, 0, 0.0102, 0.0170025);
    kit::KitTextAttributes(justification, angle, 0, 1);
    kit::KitColourMode(mode);
    kit::IGrColourN(colour);
  };
}

}  // namespace viewtest
