#pragma once
// The real program with a new project, driven through its event loop.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "app/command_table.h"
#include "base/view_state.h"
#include "kit/dialogs.h"
#include "kit/graphics.h"
#include "kit/kit.h"
#include "kit/test_seam.h"
#include "kit/windows.h"
#include "project/core/project_data.h"
#include "project/core/result_data.h"
#include "project/project_ids.h"
#include "shell/project_commands.h"
#include "support/program_fixture.h"

class InputLoop : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    kit::test::SetToday(2021, 3, 5);
    ASSERT_FALSE(Start().exited);
    kit::test::PressButton(kStartDialog, 1148);
    Continue();
    ASSERT_FALSE(InputFileName.empty());
  }
  void Continue() { ASSERT_FALSE(ProgramTest::Continue().exited); }
  void Type(int dialog, int field, const std::string& text) {
    kit::test::TypeField(dialog, field, text);
  }
  // The result commands are greyed by the change check when the project
  // differs from its file; they are switched on first so that the check
  // can be seen.
  void ArmChangeCheck() {
    kit::KitSelectWindow(0);
    kit::WMenuSetState(cmd::AnalysisResults, 1, 1);
  }
  bool ChangeSeen() { return kit::test::MenuState(cmd::AnalysisResults, 1) == 0; }

  // Colour of the section sketch at a point of its own units.
  int SketchAt(double x, double y) {
    kit::WDialogSelect(kPileInputPage);
    kit::IGrSelect(kit::TargetControl, 1453);
    const kit::test::Picture pic = kit::test::CurrentPicture();
    int px = 0, py = 0;
    kit::test::UserToPixel(x, y, px, py);
    return pic.at(px, py);
  }
  // Whether a 1-pixel line of `colour` passes within a pixel of (x, y): an
  // outline's pixel may round either way with the field's size.
  bool SketchHasNear(double x, double y, int colour) {
    kit::WDialogSelect(kPileInputPage);
    kit::IGrSelect(kit::TargetControl, 1453);
    const kit::test::Picture pic = kit::test::CurrentPicture();
    int px = 0, py = 0;
    kit::test::UserToPixel(x, y, px, py);
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx)
        if (pic.at(px + dx, py + dy) == colour) return true;
    return false;
  }
  // Pictures for a person to look at, when MORVANE_SHOTS names a folder.
  void Shot(int dialog, const std::string& name) {
    const char* dir = std::getenv("MORVANE_SHOTS");
    if (dir == nullptr) return;
    kit::test::ProcessPending();
    kit::test::GrabDialog(dialog, std::string(dir) + "/" + name + ".png");
  }
};
