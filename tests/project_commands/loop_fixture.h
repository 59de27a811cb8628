#pragma once
// The program started as a user starts it, driven through its own event
// loop: menu commands, buttons and typing queued as events.
#include <string>

#include "app/command_table.h"
#include "base/analyze_dialog_ids.h"
#include "base/core/command_ids.h"
#include "fixture.h"
#include "input/input_ids.h"
#include "project/core/edit_places.h"
#include "shell/compare.h"

class ProgramLoop : public ProgramTest {
 protected:
  static constexpr int kReportText = kAnalyzeReportText;
  // The Downdrag Option dialog's OK button, and the column of its grid
  // that holds the force.
  static constexpr int kDowndragOk = kDowndragOkButton, kDowndragForceColumn = 6;

  void SetUp() override {
    ProgramTest::SetUp();
    SetTestDay();
  }
  // Start-up, then "Start a new project" on the start dialog.
  void StartWithNewProject() {
    ProgramTest::StartWithNewProject();
    ASSERT_FALSE(InputFileName.empty());
  }
  void Type(int dialog, int field, const std::string& text) {
    kit::test::TypeField(dialog, field, text);
    ASSERT_FALSE(Continue().exited);
  }
  // Run Analysis and the report closed; the report's text.
  std::string Run() {
    kit::test::QueueMenu(cmd::RunAnalysis);
    EXPECT_FALSE(Continue().exited);
    const std::string report = kit::test::FieldText(kAnalyzeDialog, kReportText);
    kit::test::PressButton(kAnalyzeDialog, kAnalyzeCloseButton);
    EXPECT_FALSE(Continue().exited);
    return report;
  }
  // Define > Downdrag Option: the box of `layer` ticked, `force` typed in
  // its cell, then OK.
  static void EnterDowndrag(int layer, const std::string& force) {
    Menu(cmd::Downdrag);
    kit::test::UserToggleGridCheckBox(kDowndragDialog, kDowndragGridControl, 1, layer);
    ASSERT_FALSE(Continue().exited);
    kit::test::UserTypeGridCell(kDowndragDialog, kDowndragGridControl, kDowndragForceColumn, layer,
                                force);
    Press(kDowndragDialog, kDowndragOk);
  }
  // The project against its file as the question to save before leaving
  // judges it: 0 when leaving asks nothing.
  static int DifferenceFromFile() {
    int code = 0;
    CompareProjectFile(InputFileName, code);
    return code;
  }
  // The text of the last message box, empty when none was shown.
  static std::string LastMessage() {
    const auto& shown = kit::test::MessageBoxes();
    return shown.empty() ? std::string() : shown.back().text;
  }
};
