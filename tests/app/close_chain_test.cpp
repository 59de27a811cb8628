#include "app_fixture.h"
#include "base/window_ids.h"
#include "input/input_ids.h"
#include "kit/dialogs.h"
#include "kit/events.h"
#include "kit/test_seam.h"
#include "project/project_ids.h"

namespace {

// Shows a dialog as the command that opens it would, and sets its state.
void ShowDialogInState(int dialogId, int state) {
  kit::WDialogLoad(dialogId);
  kit::WDialogSelect(dialogId);
  kit::WDialogShow(kit::kDefaultPosition, kit::kDefaultPosition, 0, kit::kSemiModeless);
  gView.ActiveDialogState = static_cast<DialogStateKind>(state);
}

void PostCloseBox(int dialogId) {
  kit::Event e;
  e.type = kit::PushButtonEvent;
  e.win = dialogId;
  e.value1 = kCloseButton;
  kit::test::QueueEvent(e);
}

TEST_F(AppTest, CloseBoxActsOnTheStateOfTheDialogOpenedLast) {
  // Wrong: a close box would leave its dialog on the screen, close another
  // one, or leave the dialog state where the chain must move it.
  struct Case {
    int state;
    int dialog;
    bool hidden;  // the dialog is gone after the close
    int stateAfter;
  };
  const Case cases[] = {
      {10, kStartDialog, true, 10},   {12, kOptionDialog, true, 12},
      {26, kOptionDialog, false, 23},  // closes 137 and falls back to 134's state
      {52, kOptionDialog, false, 51}, {99, kOptionDialog, false, 99},  // unlisted: nothing happens
      {0, kOptionDialog, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.state);
    FreshToolkit();
    ASSERT_FALSE(Start().exited);
    if (c.dialog != kStartDialog) {
      kit::WDialogSelect(kStartDialog);
      kit::WDialogHide();
    }
    ShowDialogInState(c.dialog, c.state);
    gView.DetailsExpanded = 1;
    PostCloseBox(c.dialog);
    ASSERT_FALSE(Continue().exited);
    EXPECT_EQ(kit::test::DialogVisible(c.dialog), !c.hidden);
    EXPECT_EQ(gView.ActiveDialogState, c.stateAfter);
    EXPECT_EQ(gView.DetailsExpanded, c.state == 12 ? 0 : 1);
  }
}

TEST_F(AppTest, StartDialogCloseBoxHidesItWhateverTheState) {
  // Wrong: after File > New offered the start dialog again, its close box
  // would run the close steps of another dialog and leave it on the screen.
  ASSERT_FALSE(Start().exited);
  ShowDialogInState(kOptionDialog, 12);
  kit::WDialogSelect(kOptionDialog);
  kit::WDialogHide();
  kit::WDialogSelect(kStartDialog);
  kit::WDialogShow(kit::kDefaultPosition, kit::kDefaultPosition, 0, kit::kModeless);
  gView.DetailsExpanded = 1;
  kit::test::PressButton(kStartDialog, kCloseButton);
  ASSERT_FALSE(Continue().exited);
  EXPECT_FALSE(kit::test::DialogVisible(kStartDialog));
  EXPECT_EQ(gView.ActiveDialogState, 12);
  EXPECT_EQ(gView.DetailsExpanded, 1);  // the option dialog's close steps did not run
}

TEST_F(AppTest, InputDialogsEndInTheChangeCheckAndViewingDialogsDoNot) {
  // Wrong: closing an input dialog would keep results shown for a project
  // that no longer matches them, or closing a viewing dialog (display
  // options, Fleming's method unread, the tool) would hide valid results.
  struct Case {
    int state;
    bool check;
  };
  const Case cases[] = {{12, true},  {31, true},   {121, true}, {1281, true},
                        {71, true}, {129, false}, {47, false}, {10, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.state);
    FreshToolkit();
    StartWithNewProject();
    // The project now differs from its file, in a value that none of these
    // dialogs shows: closing one reads back what it shows.
    gProject.Info.ProjectTitle = "Changed since saved";
    gResults.Capacity.ResultsShown = 1;
    gView.ActiveDialogState = static_cast<DialogStateKind>(c.state);
    PostCloseBox(kOptionDialog);
    ASSERT_FALSE(Continue().exited);
    EXPECT_EQ(gResults.Capacity.ResultsShown, c.check ? 0 : 1);
  }
}

}  // namespace
