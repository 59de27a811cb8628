#include "legacy/input_tree/loads_dialog.h"

#include "base/view_state.h"
#include "kit/dialogs.h"
#include "lateral/lateral_ids.h"
#include "lateral/lateral_services.h"
#include "legacy/input_tree/input_pages.h"
#include "legacy/input_tree/input_tree_ids.h"
#include "legacy/legacy_ids.h"
#include "legacy/legacy_services.h"
#include "shell/shell_dialogs.h"
#include "views/main_view.h"

using namespace input_tree_ids;

namespace {

constexpr int kShowingInfo = 10;  // KitDialogInfo: the current dialog's showing, 0 hidden

// The tree's fill of the distributed-load page: the radio buttons, leaving
// the table alone, then the table whatever the option.
void FillDistributedLoadPage() {
  FillDistributedLoadOptionPage();
  FillDistributedLoadTable();
}

// A page of the Loads dialog, in tab order: the dialog state that reads it
// back, how it is filled from the project and how it is read into it.
struct LoadPage {
  int page;
  DialogStateKind state;
  void (*fill)();
  void (*read)(LoadsClose how);
};

constexpr LoadPage kLoadPages[] = {
    {kPileHeadLoadDialog, kStatePileHeadLoad, [] { FillPileHeadLoadPage(); },
     [](LoadsClose how) {
       ReadPileHeadLoadFields();
       if (how == LoadsClose::kCloseBox) ReadPileHeadLoadingType();
     }},
    {kCyclicLoadDialog, kStateCyclicLoad, FillCyclicLoadPage,
     [](LoadsClose) { ReadCyclicLoadDialog(); }},
    {kDistributedLoadOptionDialog, kStateDistributedLoadOption, FillDistributedLoadPage,
     [](LoadsClose) { ReadDistributedLoadDialog(); }},
    {kGroupEffectOptionDialog, kStateGroupEffect, FillGroupEffectOptionPage,
     [](LoadsClose) { ReadGroupEffectDialog(); }},
};
constexpr int kPageCount = static_cast<int>(std::size(kLoadPages));

// Which pages show the project's values during one showing of the dialog:
// a page the program has not filled since the dialog was shown holds the
// resource's or an earlier project's values, and reading it would store
// those.
struct PagesInStep {
  int showing = 0;
  bool page[kPageCount] = {};
};
PagesInStep& InStep() {
  static PagesInStep inStep;
  return inStep;
}

// The Loads dialog's present showing (0: hidden or not loaded).
int LoadsShowing() {
  kit::WDialogSelect(kLoadsDialog);
  return kit::WDialogCurrent() == kLoadsDialog ? kit::KitDialogInfo(kShowingInfo) : 0;
}

// Forgets what an earlier showing filled.
void KeepToShowing(int showing) {
  if (InStep().showing != showing) InStep() = PagesInStep{showing, {}};
}

void NoteInStep(int page) {
  for (int i = 0; i < kPageCount; ++i) {
    if (kLoadPages[i].page == page) InStep().page[i] = true;
  }
}

// A page whose Show routine set its state was filled by that routine.
void NoteStateInStep(int state) {
  for (const LoadPage& p : kLoadPages) {
    if (p.state == state) NoteInStep(p.page);
  }
}

}  // namespace

bool OpenLoadsDialogOnPage(int page, DialogStateKind stateBefore) {
  if (!LoadAndSelect(kLoadsDialog)) return false;
  const bool shown = LoadsShowing() != 0;
  if (shown) {
    KeepToShowing(LoadsShowing());
    // A page shown by its own Show routine keeps what was typed on it.
    NoteStateInStep(stateBefore);
  } else {
    for (const LoadPage& p : kLoadPages) {
      if (LoadAndSelect(p.page)) p.fill();
    }
  }
  kit::WDialogSelect(kLoadsDialog);
  kit::WDialogSetTab(kLoadsTab, page);
  kit::WDialogShow(kit::kDefaultPosition, kit::kDefaultPosition, 0, kit::kSemiModeless);
  if (!shown) {
    KeepToShowing(LoadsShowing());
    for (const LoadPage& p : kLoadPages) NoteInStep(p.page);
  }
  if (!LoadAndSelect(page)) return false;
  if (shown) {
    for (const LoadPage& p : kLoadPages) {
      if (p.page == page) p.fill();
    }
    NoteInStep(page);
    kit::WDialogSelect(page);
  }
  return true;
}

DialogStateKind LoadsDialogCloseState() {
  // The state names the page a Show routine filled, if any; from here on
  // the Loads dialog's own state closes it.
  KeepToShowing(LoadsShowing());
  NoteStateInStep(gView.ActiveDialogState);
  return kStatePileHeadLoad;
}

bool CloseLoadsDialog(LoadsClose how, int okPage) {
  // The close box's state was noted when it was routed here.
  if (how == LoadsClose::kOkButton) {
    KeepToShowing(LoadsShowing());
    NoteStateInStep(gView.ActiveDialogState);
  }
  NoteInStep(okPage);
  // A value refused on any page keeps the dialog open on it and stores
  // nothing typed on any page, so that what the user mends is closed again
  // as a whole.
  const bool taken = ReadAllOrNothing([how] {
    for (int i = 0; i < kPageCount; ++i) {
      if (InStep().page[i]) kLoadPages[i].read(how);
    }
  });
  if (!taken) return false;
  bool anyShown = false;
  for (int i = 0; i < kPageCount; ++i) {
    if (!InStep().page[i]) continue;
    // Hides the Loads dialog, or a page shown on its own.
    HideDialog(kLoadPages[i].page);
    anyShown = true;
  }
  if (!anyShown) HideDialog(kLoadsDialog);
  InStep() = PagesInStep{};
  PictureWithoutResults();
  return true;
}
