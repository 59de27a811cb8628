#pragma once
// A project of three coloured layers analysed through the program's own
// loop, for the result tables and older plots that no command opens: the
// tests call them as the program's own code would, with the loop running
// around them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "base/analyze_dialog_ids.h"
#include "base/core/command_ids.h"
#include "base/core/edit_descriptor.h"
#include "base/core/text.h"
#include "base/window_ids.h"
#include "input/core/soil_layer_editing.h"
#include "kit/test_seam.h"
#include "lateral/core/lateral_input.h"
#include "project/core/project_data.h"
#include "project/core/result_data.h"
#include "project/project_ids.h"
#include "results/results_ids.h"
#include "support/program_fixture.h"
#include "views/views_ids.h"

constexpr int Rgb(int r, int g, int b) { return r + 256 * g + 65536 * b; }

// A value as a grid cell shows it: by its edit descriptor, without blanks.
inline std::string Cell(double value, const std::string& format) {
  return Trim(FormatEditDescriptor(value, format));
}

class TablesTest : public ProgramTest {
 protected:
  static constexpr int kLayerColour[3] = {Rgb(200, 40, 40), Rgb(40, 160, 40), Rgb(60, 60, 220)};

  // File > New, three layers 5, 7.5 and 17.5 m thick in colours of their
  // own, Run Analysis, and the completion report closed as a user would.
  void ThreeLayerProjectAnalysed() {
    StartWithNewProject();
    SoilLayerTable& s = gProject.Soil;
    CopyLayer(s, 2, 3);
    s.LayerNo = 3;
    const double thk[3] = {5.0, 7.5, 17.5};
    for (int j = 1; j <= 3; ++j) {
      s.LayerThk[j] = thk[j - 1];
      s.LayerColour[j] = kLayerColour[j - 1];
    }
    Menu(cmd::RunAnalysis);
    ASSERT_EQ(gResults.Capacity.ResultsValid, 1);
    Press(kAnalyzeDialog, kAnalyzeCloseButton);
  }

  // The close box of a table window, through the loop's child-window close.
  void CloseByItsCloseBox(int window) {
    kit::test::CloseWindow(window);
    ASSERT_FALSE(Continue().exited);
    EXPECT_EQ(kit::test::WindowTitleText(window), "");
    EXPECT_TRUE(kit::test::MainWindowVisible());
  }

  // Pictures to look at, when MORVANE_SHOTS names a folder.
  void ShotWindow(const std::string& name, int window) {
    const char* dir = std::getenv("MORVANE_SHOTS");
    if (dir != nullptr) kit::test::GrabWindow(window, std::string(dir) + "/" + name + ".png");
  }
  void ShotDialog(const std::string& name, int dialog) {
    const char* dir = std::getenv("MORVANE_SHOTS");
    if (dir != nullptr) kit::test::GrabDialog(dialog, std::string(dir) + "/" + name + ".png");
  }
};
