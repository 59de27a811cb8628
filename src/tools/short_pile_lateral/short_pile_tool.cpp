// Dialog 148: opening, the method and standard combos, reading and checking
// the inputs, the run and its result text.
#include "tools/short_pile_lateral/short_pile_tool.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "base/core/text.h"
#include "base/dispatch_rows.h"
#include "kit/dialogs.h"
#include "kit/format.h"
#include "kit/kit.h"
#include "kit/messages.h"
#include "kit/trace.h"
#include "project/core/design_code_texts.h"
#include "tools/short_pile_lateral/core/short_pile_formulas.h"
#include "tools/short_pile_lateral/short_pile_diagrams.h"
#include "tools/short_pile_lateral/short_pile_ids.h"

namespace {

using namespace short_pile_ids;

constexpr const char* kMessageTitle = "Short Pile Lateral Capacity Analysis";
constexpr const char* kTwoDecimals = "(F9.2)";

// What the method combo sets on the strength field.
struct MethodStrength {
  const char* label;
  const char* unit;
  double min, max, defaultValue;
};
const MethodStrength kMethodStrength[] = {
    {"Effective Friction Angle, Phi", "Deg", 0.001, 45.0, 30.0},
    {"Undrained Shear Strength, Su", "kPa", 0.001, 500.0, 30.0},
    {"Ultimate Lateral Bearing Capacity, qu", "kPa", 0.001, 500000.0, 1000.0},
};
// Entry 1 and 2 as themselves; any other entry is the rock method.
const MethodStrength& StrengthFor(int method) {
  return kMethodStrength[(method == kCohesionlessMethod || method == kCohesiveMethod) ? method - 1
                                                                                      : 2];
}

// What the standard combo sets on the loads and the factor.
struct StandardTexts {
  const char* forcesGroup;
  const char* factorsGroup;
  const char* factorLabel;
  double defaultFactor;
};
const StandardTexts kStandardTexts[] = {
    {"Applied Forces at the Pile Head (working)", kDesignCodeTexts[kWorkingLoad - 1].name,
     "Factor of Safety", 3.0},
    {"Applied Forces at the Pile Head (ULS)", kDesignCodeTexts[kAashto - 1].name,
     "Geotechnical Resistance Factor", 0.4},
    {"Applied Forces at the Pile Head (ULS)", kDesignCodeTexts[kAs2159 - 1].name,
     "Geotechnical Strength Reduction Factor", 0.4},
};
// The standard combo names each standard as its factors group does: a code
// by the name every other place gives it.
void PutStandardEntries() {
  std::vector<std::string> entries;
  for (const StandardTexts& t : kStandardTexts) entries.emplace_back(t.factorsGroup);
  int chosen = 0;
  kit::WDialogGetMenu(kStandardCombo, chosen);
  kit::WDialogPutMenu(kStandardCombo, entries, static_cast<int>(entries.size()), chosen);
}
constexpr int kFirstStandard = 3;  // AS 2159, the standard the tool starts on
const StandardTexts* TextsFor(int standard) {
  return (standard >= 1 && standard <= 3) ? &kStandardTexts[standard - 1] : nullptr;
}

// The numeric inputs, in the order they are checked and written back.
struct NumericField {
  int id;
  const char* name;  // nullptr: named by the label the dialog shows
  int labelId;
  const char* unit;
  double min, max;
};
const NumericField kDiameter{kDiameterField, "Pile Diameter", 0, "m", 0.1, 5.0};
const NumericField kUnitWeight{kUnitWeightField, "Effective Unit Weight", 0, "kN/m^3", 0.1, 100.0};
const NumericField kHorizontalForce{kHorizontalForceField, "Horizontal Force, H", 0, "kN", 0.0,
                                    kit::kNoUpperLimit};
const NumericField kMoment{kMomentField, "Bending Moment, BM", 0, "kN.m", 0.0, kit::kNoUpperLimit};
const NumericField kFactor{kFactorField, nullptr, kFactorLabel, "", 0.01, kit::kNoUpperLimit};

NumericField StrengthField(int method) {
  const MethodStrength& m = StrengthFor(method);
  return {kStrengthField, m.label, 0, m.unit, m.min, m.max};
}

std::string Plain(double x) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", x);
  return text;
}

std::string RangeText(const NumericField& f) {
  const std::string unit = *f.unit ? std::string(" ") + f.unit : std::string();
  if (f.max >= kit::kNoUpperLimit) return Plain(f.min) + unit + " or more";
  return "from " + Plain(f.min) + " to " + Plain(f.max) + unit;
}

std::string NameOf(const NumericField& f) {
  if (f.name) return f.name;
  std::string label;
  kit::WDialogGetString(f.labelId, label);
  return label;
}

// The text a field shows, without the blanks around it.
std::string ShownText(int field) {
  std::string text;
  kit::WDialogGetString(field, text);
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// Reads one field of the current dialog; an empty, unreadable or
// out-of-range value is reported by the field's name, with the value the
// field held and what became of it, and gives false: the tool computes
// nothing with it.
bool ReadChecked(const NumericField& f, double& value) {
  const std::string typed = ShownText(f.id);
  kit::KitErrorInfo(1);                 // forget any earlier error
  kit::KitRangeRefusalMessages(false);  // said below, with the field's unit
  const bool read = kit::WDialogGetDouble(f.id, value);
  kit::KitRangeRefusalMessages(true);
  const bool refused = kit::KitErrorInfo(1) == kit::kErrRefused;
  std::string what;
  if (read && refused && std::isfinite(value)) {
    // The kit has put the value the field held back into it.
    what = (typed.empty() ? std::string("The field was left empty")
                          : "The value entered, " + typed + ", was not taken") +
           "; the field holds " + ShownText(f.id) + " again.";
  } else if (refused) {
    what = "The value entered, " + typed + ", was not taken; enter a value within that range.";
  } else if (!read || !std::isfinite(value)) {
    what = typed.empty()
               ? std::string("The field is empty; enter a value within that range.")
               : "The value entered, " + typed + ", is no number; enter a value within that range.";
  } else if (value < f.min || value > f.max) {
    what = "The value it holds, " + typed + ", lies outside that range; enter a value within it.";
  } else {
    return true;
  }
  kit::WMessageBox(
      kit::kOkOnly, kit::kExclamationIcon, 1,
      NameOf(f) + " must be " + RangeText(f) + ".\r\n" + what + "\r\nNothing was computed.",
      kMessageTitle);
  return false;
}

struct Inputs {
  int method = 0;
  double D = 0, gamma = 0, strength = 0, H = 0, BM = 0, k = 0;
};

// The inputs of a run: the fields the chosen method uses, each checked.
bool ReadInputs(Inputs& in) {
  kit::WDialogSelect(kShortPileDialog);
  kit::WDialogGetMenu(kMethodCombo, in.method);
  if (in.method < 1 || in.method > 3) return false;
  const bool usesUnitWeight = in.method == kCohesionlessMethod;
  return ReadChecked(kDiameter, in.D) && (!usesUnitWeight || ReadChecked(kUnitWeight, in.gamma)) &&
         ReadChecked(StrengthField(in.method), in.strength) &&
         ReadChecked(kHorizontalForce, in.H) && ReadChecked(kMoment, in.BM) &&
         ReadChecked(kFactor, in.k);
}

void PutStrengthFor(int method) {
  const MethodStrength& m = StrengthFor(method);
  kit::WDialogPutString(kStrengthLabel, m.label);
  kit::WDialogPutString(kStrengthUnitLabel, m.unit);
  kit::WDialogRangeDouble(kStrengthField, m.min, m.max);
  kit::WDialogPutDouble(kStrengthField, m.defaultValue, kTwoDecimals);
}

void PutStandardTexts(const StandardTexts& t) {
  kit::WDialogPutString(kForcesGroup, t.forcesGroup);
  kit::WDialogPutString(kFactorsGroup, t.factorsGroup);
  kit::WDialogPutString(kFactorLabel, t.factorLabel);
}

void PutRanges() {
  for (const NumericField* f : {&kDiameter, &kUnitWeight, &kHorizontalForce, &kMoment, &kFactor})
    kit::WDialogRangeDouble(f->id, f->min, f->max);
}

std::string LengthLine(double L) {
  return "Required Pile Length = " + ShortPileNumberText(L) + " m";
}
std::string MomentLine(double M) {
  return "Maximum Bending Moment = " + ShortPileNumberText(M) + " kN.m";
}

void TraceCohesionless(const BromsCohesionlessResult& r) {
  kit::KitDebugDouble("TempPileL = ", r.f);
  kit::KitDebugDouble("HForce1 = ", r.factoredH);
  kit::KitDebugDouble("BMForce1 = ", r.factoredBM);
  for (const BromsLengthStep& s : r.steps) {
    kit::KitDebugDouble("TempMoment(1) = ", s.momentBelow);
    kit::KitDebugDouble("TempMoment(2) = ", s.momentAbove);
    kit::KitDebugDouble("TempMoment0 = ", s.moment);
    kit::KitDebugDouble("DefMomentSum = ", s.slope);
    kit::KitDebugDouble("TempPileL = ", s.newL);
    kit::KitDebugDouble("Eps = ", s.change);
  }
}

// The combo's entry; on the first opening, when nothing is chosen yet, the
// entry the tool starts with.
int SelectionOrFirstUse(int combo, int firstUseEntry) {
  int entry = 0;
  kit::WDialogGetMenu(combo, entry);
  if (entry == 0) {
    entry = firstUseEntry;
    kit::WDialogPutOption(combo, entry);
  }
  return entry;
}

}  // namespace

void ShowLateralShortPileTool() {
  kit::WDialogLoad(kShortPileDialog);
  kit::WDialogSelect(kShortPileDialog);
  kit::WDialogTitle(2026);
  kit::WDialogShow(kit::kDefaultPosition, kit::kDefaultPosition, 0, kit::kSemiModeless);

  // Every opening starts from the default pile and soil but keeps the loads,
  // the factor and both combo choices of the last use; the strength field
  // and the factor's texts follow what the combos show.
  PutRanges();
  const int method = SelectionOrFirstUse(kMethodCombo, kCohesionlessMethod);
  PutStandardEntries();
  const int standard = SelectionOrFirstUse(kStandardCombo, kFirstStandard);
  PutStrengthFor(method);
  kit::WDialogPutDouble(kUnitWeightField, 20.0, kTwoDecimals);
  kit::WDialogPutDouble(kDiameterField, 1.0, kTwoDecimals);
  if (const StandardTexts* t = TextsFor(standard)) PutStandardTexts(*t);
  kit::WDialogPutString(kResultText, "");

  ForgetShortPileDiagram();
  DrawLateralShortPileSketch();

  kit::WDialogSelect(kShortPileDialog);
  kit::WDialogPutImage(kAnalyzeButton, 2014);
  kit::WDialogTooltip(kAnalyzeButton, "Run the analysis");
  kit::WDialogPutImage(kApplyButton, 2034);
  kit::WDialogTooltip(kApplyButton, "Apply the changes");
  kit::WDialogPutImage(kCopyButton, 2035);
  kit::WDialogTooltip(kCopyButton, "Copy the results");
}

void OnShortPileFieldChanged(int fieldId) {
  if (fieldId == kMethodCombo) {
    kit::WDialogSelect(kShortPileDialog);
    int method = 0;
    kit::WDialogGetMenu(kMethodCombo, method);
    ForgetShortPileDiagram();
    DrawLateralShortPileSketch();
    kit::WDialogSelect(kShortPileDialog);
    PutStrengthFor(method);
    kit::WDialogPutString(kResultText, "");
  } else if (fieldId == kStandardCombo) {
    kit::WDialogSelect(kShortPileDialog);
    int standard = 0;
    kit::WDialogGetMenu(kStandardCombo, standard);
    if (const StandardTexts* t = TextsFor(standard)) {
      PutStandardTexts(*t);
      kit::WDialogPutDouble(kFactorField, t->defaultFactor, kTwoDecimals);
    }
    kit::WDialogPutString(kResultText, "");
    ForgetShortPileDiagram();
    DrawLateralShortPileSketch();
  }
}

void RunLateralShortPile() {
  Inputs in;
  if (!ReadInputs(in)) return;

  switch (in.method) {
    case kCohesionlessMethod: {
      const BromsCohesionlessResult r =
          BromsCohesionless(in.D, in.gamma, in.strength, in.H, in.BM, in.k);
      TraceCohesionless(r);
      if (!r.converged) {
        kit::WMessageBox(kit::kOkOnly, kit::kExclamationIcon, 1,
                         "No pile length could be found for these inputs.", kMessageTitle);
        return;
      }
      kit::WDialogPutString(kResultText, LengthLine(r.L) + "\r\n" + MomentLine(r.Mmax));
      PlotLateralShortPileCohesionless(in.D, in.gamma, in.strength, in.H, in.BM, r.L, r.f,
                                       r.toePressure);
      break;
    }
    case kCohesiveMethod: {
      const BromsCohesiveResult r = BromsCohesive(in.D, in.strength, in.H, in.BM, in.k);
      kit::WDialogPutString(kResultText, LengthLine(r.L) + "\r\n" + MomentLine(r.Mmax));
      PlotLateralShortPileCohesive(in.D, in.strength, in.H, in.BM, r.L, r.topGap, r.f, r.g,
                                   r.resistance);
      break;
    }
    default: {
      const GeoguideRockResult r = GeoguideRock(in.D, in.strength, in.H, in.BM, in.k);
      kit::WDialogPutString(kResultText, LengthLine(r.L));
      PlotLateralShortPileRock(in.D, in.strength, in.H, in.BM, r.L, r.rotationDepth, r.resistance);
      break;
    }
  }
}

namespace {
// What Apply writes back: two decimals, in the form a field the user edits
// shows whole however large the value (EditableNumber). A value that two
// decimals would carry out of its field's range (a strength of 0.001 reads
// 0.00) keeps as many more as hold it within: Apply never turns a value the
// tool took into one it refuses.
std::string AppliedText(double value, const NumericField& f) {
  std::string text = Trim(kit::EditableNumber(value, kTwoDecimals));
  for (int decimals = 3; decimals <= 17; ++decimals) {
    const double shown = std::strtod(text.c_str(), nullptr);
    if (shown >= f.min && shown <= f.max) break;
    text = Trim(kit::EditableNumber(value, "(F9." + std::to_string(decimals) + ")"));
  }
  return text;
}
}  // namespace

void ApplyLateralShortPile() {
  Inputs checked;
  if (!ReadInputs(checked)) return;
  // Each field shows what the run will use: two decimals.
  for (const NumericField& f : {kDiameter, kUnitWeight, StrengthField(checked.method),
                                kHorizontalForce, kMoment, kFactor}) {
    double value = 0;
    kit::KitErrorInfo(1);
    // As text: the field then reads back as the digits it shows.
    if (kit::WDialogGetDouble(f.id, value) && kit::KitErrorInfo(1) == kit::kErrNone &&
        std::isfinite(value))
      kit::WDialogPutString(f.id, AppliedText(value, f));
  }
  RunLateralShortPile();
}

namespace {
const FieldChangeRow kShortPileFieldRows[] = {
    {{short_pile_ids::kMethodCombo, short_pile_ids::kStandardCombo}, OnShortPileFieldChanged},
};
}  // namespace

FieldChangeRows ShortPileFieldChangeRows() { return kShortPileFieldRows; }
