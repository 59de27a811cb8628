#pragma once
// The real program started on a new project, and ways to post the field
// changes the field-change handler reacts to.
#include <filesystem>
#include <string>
#include <vector>

#include "app/event_loop.h"
#include "app/main_program.h"
#include "base/view_state.h"
#include "base/window_ids.h"
#include "input/soil_layer_ids.h"
#include "kit/dialogs.h"
#include "kit/events.h"
#include "kit/test_seam.h"
#include "project/core/project_data.h"
#include "project/core/result_data.h"
#include "project/project_ids.h"
#include "shell/project_commands.h"
#include "support/program_fixture.h"

class FieldChangeTest : public ProgramTest {
 protected:
  // A fresh program on a new project with its defaults (saved to its file).
  void StartNewProject() {
    FreshProgram();
    ASSERT_FALSE(Start().exited);
    kit::test::PressButton(kStartDialog, kStartNewButton);
    Run();
    ASSERT_FALSE(InputFileName.empty());
  }
  // Lets the loop take what is queued.
  void Run() { ASSERT_FALSE(Continue().exited); }
  static void Show(int dialog) {
    kit::WDialogLoad(dialog);
    kit::WDialogSelect(dialog);
    kit::WDialogShow(kit::kDefaultPosition, kit::kDefaultPosition, 0, kit::kSemiModeless);
  }
  // A field change as the toolkit reports it, whatever the field holds.
  static void PostFieldChange(int dialog, int field) {
    kit::test::QueueEvent(kit::Event{kit::FieldChangedEvent, dialog, field, field, 0, 0});
  }
  // The soil layer dialog with one entry per layer of the project,
  // `selected` picked (0: none).
  static void ShowLayerList(int selected) {
    std::vector<std::string> entries;
    for (int i = 1; i <= gProject.Soil.LayerNo; ++i)
      entries.push_back("Layer " + std::to_string(i));
    Show(soil_ids::kDialog);
    kit::WDialogSelect(soil_ids::kDialog);
    kit::WDialogPutMenu(soil_ids::kLayerList, entries, gProject.Soil.LayerNo, selected);
  }
  static double FieldNumber(int dialog, int field) {
    kit::WDialogSelect(dialog);
    double v = -1;
    kit::WDialogGetDouble(field, v);
    return v;
  }
};
