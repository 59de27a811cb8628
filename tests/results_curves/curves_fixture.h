#pragma once
// A default project analysed through the program's own loop, and readers
// of what the result dialogs drew.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "base/analyze_dialog_ids.h"
#include "base/core/command_ids.h"
#include "base/window_ids.h"
#include "kit/dialogs.h"
#include "kit/format.h"
#include "kit/graphics.h"
#include "kit/test_seam.h"
#include "project/core/result_data.h"
#include "project/project_ids.h"
#include "support/program_fixture.h"

class CurvesTest : public ProgramTest {
 protected:
  static kit::test::Picture FieldPicture(int dialog, int field) {
    kit::WDialogSelect(dialog);
    kit::IGrSelect(kit::TargetControl, field);
    return kit::test::CurrentPicture();
  }
  // Whether a pixel of one of the colours lies within `radius` pixels of
  // (x, y).
  static bool ColourNear(const kit::test::Picture& p, double x, double y,
                         std::initializer_list<int> colours, int radius = 3) {
    const int cx = static_cast<int>(std::lround(x)), cy = static_cast<int>(std::lround(y));
    for (int dy = -radius; dy <= radius; ++dy)
      for (int dx = -radius; dx <= radius; ++dx)
        for (int c : colours)
          if (p.at(cx + dx, cy + dy) == c) return true;
    return false;
  }
  static int CountColour(const kit::test::Picture& p, int colour) {
    int n = 0;
    for (int v : p.rgb) n += (v == colour);
    return n;
  }
  static int Rgb(int r, int g, int b) { return r + 256 * g + 65536 * b; }
  void SaveShot(int dialog, const std::string& name) {
    const char* dir = std::getenv("MORVANE_SHOTS");
    if (dir != nullptr) kit::test::GrabDialog(dialog, std::string(dir) + "/" + name + ".png");
  }
};

// A value as the grids show it: by its edit descriptor, without blanks.
inline std::string Fixed(double value, const std::string& format) {
  std::string t = kit::FormatEditDescriptor(value, format);
  const auto first = t.find_first_not_of(' ');
  return first == std::string::npos ? std::string() : t.substr(first);
}
