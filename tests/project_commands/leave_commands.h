#pragma once
// The commands that replace or end the project, given as a user gives them
// through the running program.
#include "base/core/command_ids.h"
#include "base/window_ids.h"
#include "kit/test_seam.h"
#include "loop_fixture.h"
#include "project/project_ids.h"

enum class Leave { kNew, kNewButton, kOpen, kRecentFile, kExit, kCloseBox, kStartNew, kStartOpen };

// The command as the tests' traces name it.
inline const char* LeaveName(Leave leave) {
  switch (leave) {
    case Leave::kNew:
      return "File > New";
    case Leave::kNewButton:
      return "the New button";
    case Leave::kOpen:
      return "File > Open";
    case Leave::kRecentFile:
      return "a recent file";
    case Leave::kExit:
      return "File > Exit";
    case Leave::kCloseBox:
      return "the main window's close box";
    case Leave::kStartNew:
      return "the start dialog's new project, offered again";
    case Leave::kStartOpen:
      return "the start dialog's open, offered again";
  }
  return "";
}

class LeavingLoop : public ProgramLoop {
 protected:
  // Gives `leave` (a recent file: the second) and lets the program act on
  // it; true when the program ended.
  static bool GiveLeave(Leave leave);
};

inline bool LeavingLoop::GiveLeave(Leave leave) {
  switch (leave) {
    case Leave::kNew:
      kit::test::QueueMenu(cmd::New);
      break;
    case Leave::kNewButton:
      kit::test::QueueMenu(cmd::NewButton);
      break;
    case Leave::kOpen:
      kit::test::QueueMenu(cmd::Open);
      break;
    case Leave::kRecentFile:
      kit::test::QueueMenu(cmd::RecentFile1 + 1);
      break;
    case Leave::kExit:
      kit::test::QueueMenu(cmd::Exit);
      break;
    case Leave::kCloseBox:
      kit::test::CloseWindow(kMainWindow);
      break;
    case Leave::kStartNew:
      kit::test::PressButton(kStartDialog, kStartNewButton);
      break;
    case Leave::kStartOpen:
      kit::test::PressButton(kStartDialog, kOpenExistingButton);
      break;
  }
  const bool exited = Continue().exited;
  const bool ends = leave == Leave::kExit || leave == Leave::kCloseBox;
  EXPECT_TRUE(ends || !exited);
  return exited;
}
