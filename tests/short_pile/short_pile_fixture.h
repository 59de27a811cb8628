#pragma once
// The short-pile tool driven as the user drives it: the program started,
// the tool opened from the Tool menu, and every click, choice and keystroke
// handled by the program's own event loop.
#include <gtest/gtest.h>

#include <string>

#include "base/core/command_ids.h"
#include "kit/dialogs.h"
#include "kit/graphics.h"
#include "kit/test_seam.h"
#include "support/program_fixture.h"
#include "tools/short_pile_lateral/short_pile_ids.h"

namespace short_pile_test {

constexpr int kPicture = short_pile_ids::kPictureField;
constexpr int kResult = short_pile_ids::kResultText;
constexpr int kBlue = 255 * 65536;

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

// Line breaks as the label shows them: with or without the carriage return.
inline std::string WithoutCarriageReturns(std::string text) {
  std::erase(text, '\r');
  return text;
}

inline int BluePixels(const kit::test::Picture& picture) {
  int n = 0;
  for (int rgb : picture.rgb) n += rgb == kBlue;
  return n;
}

class ShortPileTool : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    OpenTool();
  }

  // The program started afresh and the tool opened from its menu.
  void OpenTool() {
    FreshToolkit();
    ASSERT_FALSE(Start().exited);
    Menu(cmd::Brennock);
    ASSERT_TRUE(kit::test::DialogVisible(short_pile_ids::kShortPileDialog));
  }

  // Lets the program's loop take every queued event.
  void Deliver() { ASSERT_FALSE(Continue().exited); }

  void Menu(int command) {
    kit::test::QueueMenu(command);
    Deliver();
  }
  void Type(int field, const std::string& text) {
    kit::test::TypeField(short_pile_ids::kShortPileDialog, field, text);
    Deliver();
  }
  void Choose(int combo, int entry) {
    kit::test::ChooseEntry(short_pile_ids::kShortPileDialog, combo, entry);
    Deliver();
  }
  void Press(int button) {
    kit::test::PressButton(short_pile_ids::kShortPileDialog, button);
    Deliver();
  }
  // A repaint of the tool's picture field, as the window system asks it.
  void Redraw() {
    kit::Event redraw;
    redraw.type = kit::RedrawControlEvent;
    redraw.win = short_pile_ids::kShortPileDialog;
    redraw.value1 = kPicture;
    kit::test::QueueEvent(redraw);
    Deliver();
  }
};

}  // namespace short_pile_test
