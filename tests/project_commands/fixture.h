#pragma once
// The program's main window opened as at start-up, without a project, for
// the project commands called directly.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "base/view_state.h"
#include "base/window_ids.h"
#include "kit/graphics.h"
#include "kit/kit.h"
#include "kit/test_seam.h"
#include "kit/windows.h"
#include "project/core/project_data.h"
#include "project/core/result_data.h"
#include "shell/project_commands.h"
#include "support/program_fixture.h"

namespace fs = std::filesystem;

// The day these tests run on; a new project carries it.
inline void SetTestDay() { kit::test::SetToday(2021, 3, 5); }

class ProjectWindowTest : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    OpenMainWindow();
  }

  // The toolkit as at start-up and the main window open without a project.
  void FreshMainWindow() {
    FreshToolkit();
    OpenMainWindow();
  }
  static void OpenMainWindow() {
    SetTestDay();
    const std::array<int, 4> toolbars{30101, 0, 0, 0};
    kit::WindowOpen(39, -1, -1, 1280, 720, 30001, toolbars, kStartTitle,
                    kit::KitRgb(239, 239, 239));
  }

  // A new project in the working folder, as button 1148 creates it.
  void NewProject() {
    ASSERT_EQ(OpenProject(1, InputFileName), 1);
    kit::test::ProcessPending();
  }
};
