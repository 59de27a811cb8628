// The design-code dialogs: one fill and one read for all seven codes,
// driven by each code's table of factor fields.
#include <string>

#include "input/core/design_code_ids.h"
#include "input/core/design_factors.h"
#include "input/input_dialogs.h"
#include "input/pile_fields.h"
#include "input/ruled_fields.h"
#include "kit/dialogs.h"
#include "project/core/design_factor_rules.h"
#include "project/core/project_data.h"

namespace {

constexpr int kCompressionLabel = 1005;
constexpr int kTensionLabel = 1019;
constexpr int kCompressionLabel2 = 1009;
constexpr int kTensionLabel2 = 1044;

// A factor field takes the rule of what its code does with the slot: a
// factor that multiplies 0 to 1, one that divides 1 to 100.
const ValueRule& FieldRule(int code, const FactorField& f) {
  const ValueRule* rule = f.slot == FactorSlot::Load    ? &kFactoredLoadRule
                          : f.slot == FactorSlot::Model ? ModelFactorRule(code)
                                                        : DesignFactorRule(code, f.index);
  // Every field a code's dialog shows is a slot the code uses.
  return rule != nullptr ? *rule : kUnusedFactorRule;
}

void PutFactors(const DesignCodeForm& form, int code) {
  for (const FactorField& f : form.fields) {
    LimitFieldToRule(f.field, FieldRule(code, f));
    kit::WDialogPutDouble(f.field, FactorValue(gProject.Design, f));
  }
}

void PutLabels(const DesignCodeForm& form) {
  const bool english = gProject.Options.UnitSystem == kUnitsEnglish;
  const std::string word = form.loadWord;
  const std::string compression =
      word + (english ? " - Compression (tons)" : " - Compression (kN)");
  const std::string tension = word + (english ? " - Tension (tons)" : " - Tension (kN)");
  kit::WDialogPutString(kCompressionLabel, compression);
  kit::WDialogPutString(kTensionLabel, tension);
  if (form.dialog == kEc7UkDialog) {
    kit::WDialogPutString(kCompressionLabel2, compression);
    kit::WDialogPutString(kTensionLabel2, tension);
  }
}

void ShowAnnexSet(int code) {
  const DesignCodeForm* form = DesignCodeFormOf(code);
  if (form == nullptr) return;
  kit::WDialogLoad(form->dialog);
  kit::WDialogSelect(form->dialog);
  int ticked = 0;
  kit::WDialogGetCheckBox(form->slsCheckBox, ticked);
  gProject.Design.ExplicitSLS = ticked == 1 ? 1 : 0;
  const int kept = gProject.Design.DesignCode;
  gProject.Design.DesignCode = code;
  ApplyAnnexFactors(gProject.Design, gProject.Pile.PileType);
  gProject.Design.DesignCode = kept;
  PutFactors(*form, code);
}

}  // namespace

void SelectDesignCode(int code) {
  const DesignCodeForm* form = DesignCodeFormOf(code);
  if (form == nullptr) return;
  if (code != gProject.Design.DesignCode)
    SetDesignCodeDefaults(gProject.Design, code, gProject.Pile.PileType);
  gProject.Design.DesignCode = code;
  kit::WDialogLoad(form->dialog);
  kit::WDialogSelect(form->dialog);
  PutFactors(*form, code);
  PutLabels(*form);
  if (form->slsCheckBox != 0)
    kit::WDialogPutCheckBox(form->slsCheckBox, gProject.Design.ExplicitSLS == 0 ? 0 : 1);
}

// Each field is limited to its rule (PutFactors): a value outside it is
// refused where typed, with a message that names the field and its range,
// and the stored one is kept and shown again.
void ReadDesignCodeDialog() {
  const DesignCodeForm* form = DesignCodeFormOf(gProject.Design.DesignCode);
  if (form == nullptr) return;
  kit::WDialogSelect(form->dialog);
  for (const FactorField& f : form->fields) {
    double value = FactorValue(gProject.Design, f);
    KeepOrReadDouble(f.field, value);
    StoreFactor(gProject.Design, f, value);
  }
}

void SetSingaporeAnnexFactors() { ShowAnnexSet(kEc7Singapore); }
void SetMalaysiaAnnexFactors() { ShowAnnexSet(kEc7Malaysia); }
