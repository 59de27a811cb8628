#pragma once
// The project window built as the project commands build it, around a new
// project, with no program loop running: for the routines that draw into
// it or report through it, called directly.
#include "base/analyze_dialog_ids.h"
#include "kit/dialogs.h"
#include "kit/test_seam.h"
#include "kit/windows.h"
#include "project/core/project_data.h"
#include "shell/project_commands.h"
#include "support/program_fixture.h"

class ProjectWindowByHand : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    OpenProjectWindow();
    kit::test::SetToday(2026, 1, 1);
    SetNewProjectDefaults();
    gProject.Info.ProjectFilePath = Path("NewFile.WQN");
    InputFileName = gProject.Info.ProjectFilePath;
  }

  // The main window with its menu and tool bars, the picture pane split
  // into the profile view and the summary strip holding dialog 188, and
  // the Analyze dialog loaded.
  static void OpenProjectWindow() {
    const int toolbars[] = {30101};
    kit::WindowOpen(0, -1, -1, 1280, 720, 30001, toolbars, "Morvane");
    kit::WindowSplit(0, 1, 2210, kit::PaneSpec{"Project Input", 1088, 0, {}},
                     kit::PaneSpec{"Ground profile with input soil parameters and analysis results",
                                   1024,
                                   0,
                                   {30102, 30103}});
    kit::WindowSplit(2, 2, 9000, kit::PaneSpec{"", 1024, 0, {}}, kit::PaneSpec{"", 1088, 188, {}});
    kit::WDialogLoad(kAnalyzeDialog);
    kit::test::ProcessPending();
  }
};
