#pragma once
// The design factors of the seven design codes: the defaults a code sets
// when it is chosen, the annex sets that follow the pile type (and the SLS
// check box), which dialog field shows which factor slot, and the titles of
// the result plots under each code.
#include <string>
#include <vector>

#include "base/core/dialog_state.h"
#include "project/core/project_data.h"

// Sets the slots that `code` gives defaults to; the others keep their
// values. Nothing for a code outside 1..7.
void SetDesignCodeDefaults(DesignSettings& d, int code, int pileType);
// The pile-type (and SLS) dependent set of the UK, Singapore and Malaysia
// annexes; nothing for the other codes.
void ApplyAnnexFactors(DesignSettings& d, int pileType);

// Where a factor or load of DesignSettings lives.
enum class FactorSlot { Resistance, Load, Model };
struct FactorField {
  int field;
  FactorSlot slot;
  int index;    // 1-based index of ResistanceFactor / FactoredLoad; 0 for the model factor
  bool factor;  // a factor (must be above 0), not a load
};
// A design code's dialog, described once: the menu item that shows it, the
// dialog state it is shown in, its OK button and its fields.
struct DesignCodeForm {
  int command;
  int dialog;
  int okButton;
  DialogStateKind dialogState;
  int slsCheckBox;       // 0: none
  bool factorsReadOnly;  // the annex dialogs show their factors only
  // "Working Load" or "Factored Load"; the load labels end in the unit,
  // which no other label of the row repeats.
  const char* loadWord;
  std::vector<FactorField> fields;
};
// The form of a code; nullptr outside 1..7.
const DesignCodeForm* DesignCodeFormOf(int code);
// The code whose dialog the menu item `command` shows; 0 for other items.
int DesignCodeOfCommand(int command);
// The code whose dialog is shown in dialog state `state`; 0 for other states.
int DesignCodeOfState(DialogStateKind state);
// The code whose dialog has the OK button `button`; 0 for other buttons.
int DesignCodeOfOkButton(int button);

// Stores `value` into the slot of `f`.
void StoreFactor(DesignSettings& d, const FactorField& f, double value);
double FactorValue(const DesignSettings& d, const FactorField& f);

// Titles of the result plots under `code` (12 under the UK annex, else
// 11); empty for a code outside 1..7.
std::vector<std::string> ResultPlotTitles(int code);
// Entry k of the results combo: the number, blanks, then the title.
std::string ResultPlotEntry(int k, const std::string& title);
