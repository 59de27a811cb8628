// The shell's rows for the lateral-pile dialogs, which only the dormant
// routines show.
#include "lateral/lateral_rows.h"

#include "base/shell_dialogs.h"
#include "base/view_state.h"
#include "kit/dialogs.h"
#include "lateral/lateral_ids.h"
#include "lateral/lateral_services.h"
#include "project/core/project_data.h"
#include "views/main_view.h"

namespace {

constexpr int kRunBeamAnalysisButton = 1062;

void ReadAdvancedStiffnessChoice() {
  kit::WDialogSelect(kAdvancedStiffnessDialog);
  int position = 0;
  kit::WDialogGetRadioButton(kAdvancedStiffnessRadio, position);
  gProject.Pile.BendingStiffnessMode = (position == 1) ? 0 : 1;
}

constexpr ButtonRow kButtons[] = {
    {kRunBeamAnalysisButton, StartBeamAnalysis},
};

constexpr CloseRow kCloses[] = {
    {kStateAdvancedStiffness, true,
     [] {
       HideDialog(kAdvancedStiffnessDialog);
       ReadAdvancedStiffnessChoice();
       PictureWithoutResults();
     }},
    {kStateStiffnessInput, true,
     [] {
       gView.ActiveDialogState = kStateAdvancedStiffness;
       HideDialog(kStiffnessInputDialog);
       ReadBendingStiffnessDialog();
       PictureWithoutResults();
     }},
    {kStateCyclicLoad, true,
     [] {
       ReadCyclicLoadDialog();
       HideDialog(kCyclicLoadDialog);
       PictureWithoutResults();
     }},
    {kStateDistributedLoadOption, true,
     [] {
       ReadDistributedLoadDialog();
       HideDialog(kDistributedLoadOptionDialog);
     }},
    {kStateGroupEffect, true,
     [] {
       HideDialog(kGroupEffectOptionDialog);
       ReadGroupEffectDialog();
     }},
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

DialogRows LateralRows() { return {{}, kButtons, kCloses, kRedraws, {}}; }
