#pragma once
// The short-pile tool driven as the user drives it: the dialog opened by its
// routine, events queued through the toolkit's test seam and handed to the
// tool's routines as the program's loop hands them.
#include <gtest/gtest.h>

#include <string>

#include "kit/dialogs.h"
#include "kit/events.h"
#include "kit/graphics.h"
#include "kit/test_seam.h"
#include "tools/short_pile_lateral/short_pile_ids.h"
#include "tools/short_pile_lateral/short_pile_tool.h"

namespace short_pile_test {

constexpr int kPicture = 1357;
constexpr int kResult = 1358;
constexpr int kBlue = 255 * 65536;

// Hands every queued event of dialog 148 to the tool, as the program's loop
// does for it.
inline void DeliverEvents() {
  kit::Event e;
  while (kit::test::TakeEvent(e)) {
    if (e.win != short_pile_ids::kShortPileDialog) continue;
    if (e.type == kit::PushButtonEvent) {
      if (e.value1 == 1351) RunLateralShortPile();
      if (e.value1 == 1352) ApplyLateralShortPile();
      if (e.value1 == 2) {
        kit::WDialogSelect(short_pile_ids::kShortPileDialog);
        kit::WDialogHide();
      }
    } else if (e.type == kit::FieldChangedEvent) {
      OnShortPileFieldChanged(e.value2);
    } else if (e.type == kit::RedrawControlEvent && e.value1 == kPicture) {
      DrawLateralShortPileSketch();
    }
  }
}

// A fresh toolkit, with field changes reported as the program asks at
// start-up, and the tool opened on it.
inline void OpenTool() {
  kit::test::ResetToolkit();
  kit::KitEnableEvent(kit::FieldChangedEvent, 1);
  ShowLateralShortPileTool();
  DeliverEvents();
}

inline std::string Field(int id) {
  return kit::test::FieldText(short_pile_ids::kShortPileDialog, id);
}

// The picture of the tool's graphics field, with the user units of the last
// drawing on it.
inline kit::test::Picture ToolPicture() {
  kit::WDialogSelect(short_pile_ids::kShortPileDialog);
  kit::IGrSelect(kit::TargetControl, kPicture);
  return kit::test::CurrentPicture();
}

class ShortPileTool : public ::testing::Test {
 protected:
  void SetUp() override { OpenTool(); }
  void TearDown() override { kit::test::ResetToolkit(); }

  void Type(int field, const std::string& text) {
    kit::test::TypeField(short_pile_ids::kShortPileDialog, field, text);
    DeliverEvents();
  }
  void Choose(int combo, int entry) {
    kit::test::ChooseEntry(short_pile_ids::kShortPileDialog, combo, entry);
    DeliverEvents();
  }
  void Press(int button) {
    kit::test::PressButton(short_pile_ids::kShortPileDialog, button);
    DeliverEvents();
  }
};

}  // namespace short_pile_test
