#pragma once
// The running program around the lateral input pages: no command shows
// them, so each test opens a page as the program's own dormant routines
// would (setting the dialog state, filling and showing it) and then acts on
// it as a user, with the event loop running.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "kit/dialogs.h"
#include "kit/graphics.h"
#include "kit/test_seam.h"
#include "lateral/core/lateral_input.h"
#include "lateral/lateral_ids.h"
#include "lateral/lateral_services.h"
#include "project/project_ids.h"
#include "support/program_fixture.h"

inline int Rgb(int r, int g, int b) { return r + 256 * g + 65536 * b; }

class LateralPagesTest : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    ASSERT_FALSE(Start().exited);
    kit::test::PressButton(kStartDialog, 1148);  // a new project
    Run();
    gProject.Options.NumIncrements = 10;
    gProject.Options.PL = 20;
    gProject.Options.PileModulus = 2.0e7;
    gProject.Soil.LayerNo = 3;
    const int colours[] = {Rgb(200, 160, 90), Rgb(120, 170, 230), Rgb(90, 200, 120)};
    for (int i = 1; i <= 3; ++i) {
      gProject.Soil.LayerThk[i] = 8;
      gProject.Soil.LayerType[i] = 2;
      gProject.Soil.LayerColour[i] = colours[i - 1];
    }
  }
  // Lets the loop handle what the user did.
  void Run() { ASSERT_FALSE(Continue().exited); }
  void Shot(const std::string& name, int dialog) {
    const char* dir = std::getenv("MORVANE_SHOTS");
    if (dir == nullptr) return;
    kit::test::GrabDialog(dialog, std::string(dir) + "/" + name + ".png");
  }
};

// The picture of a dialog's graphics field.
inline kit::test::Picture FieldPicture(int dialog, int field) {
  kit::WDialogSelect(dialog);
  kit::IGrSelect(kit::TargetControl, field);
  return kit::test::CurrentPicture();
}

inline bool ColourNear(const kit::test::Picture& p, int x, int y, int colour, int radius = 2) {
  for (int dy = -radius; dy <= radius; ++dy)
    for (int dx = -radius; dx <= radius; ++dx)
      if (p.at(x + dx, y + dy) == colour) return true;
  return false;
}

inline int CountColour(const kit::test::Picture& p, int colour) {
  int n = 0;
  for (int v : p.rgb) n += v == colour;
  return n;
}
