// The shell's rows for the lateral-pile dialogs, which only the dormant
// routines show. Every push button of the input pages names its dialog:
// other dialogs use the same numbers for buttons of their own.
#include "lateral/lateral_rows.h"

#include "base/view_state.h"
#include "lateral/lateral_ids.h"
#include "lateral/lateral_services.h"
#include "lateral/pages/page_handlers.h"
#include "shell/shell_dialogs.h"
#include "views/main_view.h"

using namespace lateral_page_ids;

namespace {

constexpr int kRunBeamAnalysisButton = 1062;

// The close box of each option page shown on its own. On the Loads dialog,
// which holds them, the dialog's close box and the pages' OK buttons close
// the whole dialog (legacy/).
void CloseCyclicLoadPage() {
  ReadCyclicLoadDialog();
  HideDialog(kCyclicLoadDialog);
  PictureWithoutResults();
}
void CloseDistributedLoadPage() {
  ReadDistributedLoadDialog();
  HideDialog(kDistributedLoadOptionDialog);
}
void CloseGroupEffectPage() {
  HideDialog(kGroupEffectOptionDialog);
  ReadGroupEffectDialog();
}

constexpr FieldChangeRow kFields[] = {
    {{kAdvancedStiffnessRadio, kNonLinearStiffnessRadio},
     [](int) { OnBendingStiffnessModeChanged(); }},
    {{kSegmentList}, [](int) { OnSegmentChosen(); }},
};

constexpr ButtonRow kButtons[] = {
    {kRunBeamAnalysisButton, StartBeamAnalysis},
    {kDefineDistributedLoadButton, ShowDistributedLoadTable, kDistributedLoadOptionDialog},
    {kAddLoadRowButton, InsertDistributedLoadRow, kDistributedLoadTableDialog},
    {kDeleteLoadRowButton, DeleteDistributedLoadRow, kDistributedLoadTableDialog},
    {kApplyLoadTableButton, ApplyDistributedLoadTable, kDistributedLoadTableDialog},
    {kDefinePMultiplierButton, ShowPMultiplierTable, kGroupEffectOptionDialog},
    {kLinearSegmentsButton, ShowBendingStiffnessInput, kAdvancedStiffnessDialog},
    {kNonLinearSegmentsButton, ShowBendingStiffnessInput, kAdvancedStiffnessDialog},
    {kAddSegmentButton, AddPileSegment, kStiffnessInputDialog},
    {kDeleteSegmentButton, DeleteSelectedSegment, kStiffnessInputDialog},
    {kDefaultStiffnessButton, PutDefaultStiffness, kStiffnessInputDialog},
};

constexpr CloseRow kCloses[] = {
    {kStateAdvancedStiffness, true,
     [] {
       HideDialog(kAdvancedStiffnessDialog);
       ReadBendingStiffnessOption();
       PictureWithoutResults();
     }},
    {kStateStiffnessInput, true,
     [] {
       gView.ActiveDialogState = kStateAdvancedStiffness;
       HideDialog(kStiffnessInputDialog);
       ReadBendingStiffnessDialog();
       PictureWithoutResults();
     }},
    {kStateCyclicLoad, true, CloseCyclicLoadPage},
    {kStateDistributedLoadOption, true, CloseDistributedLoadPage},
    {kStateGroupEffect, true, CloseGroupEffectPage},
    {kStateDistributedLoadTable, true,
     [] {
       gView.ActiveDialogState = kStateDistributedLoadOption;
       HideDialog(kDistributedLoadTableDialog);
       ReadDistributedLoadDialog();
     }},
    {kStatePMultiplier, true,
     [] {
       gView.ActiveDialogState = kStateGroupEffect;
       HideDialog(kPMultiplierDialog);
       ReadGroupEffectDialog();
     }},
};

constexpr RedrawRow kRedraws[] = {
    {kDistributedLoadPlot, PlotDistributedLoads},
};

}  // namespace

DialogRows LateralRows() { return {kFields, kButtons, kCloses, kRedraws, {}}; }
