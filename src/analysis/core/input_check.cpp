#include "analysis/core/input_check.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>

#include "analysis/core/ground_model.h"
#include "project/core/project_values_check.h"
#include "project/core/section_properties.h"
#include "project/core/value_rules.h"

namespace {

struct CheckText {
  int code;
  const char* warning;
  const char* solution;
};

const CheckText kCheckTexts[] = {
    {kOnlyNullLayers, "Only null-material layers are present. Calculation cannot proceed.",
     "Review the soil layer input file data."},
    {kPileWithinNullLayers, "The whole pile length is within null-material layers.",
     "Review the pile length and soil layer input file data."},
    {kSettlementPileWithinNullLayers,
     "The whole pile length of the settlement analysis is within null-material layers.",
     "Review the pile length on the pile input page and the soil layer input file data."},
    {kNullLayerBelowStrength,
     "Null-material layers cannot be below the soil/rock layers with strength.",
     "Review the soil layer input file data."},
    {kPileLongerThanLayers,
     "Pile length is greater than the total thickness of the input soil layers.",
     "Review the pile length and soil layer input file data."},
    {kSettlementPileLongerThanLayers,
     "Pile length of the settlement analysis is greater than the total thickness of the input "
     "soil layers.",
     "Review the pile length on the pile input page and the soil layer input file data."},
    {kDryLayerBelowWet,
     "Soil layer above the water table (Dry) cannot be below the soil layer below the water "
     "table (Wet).",
     "Review the watertable input file data."},
    {kPileTooShort, "Pile length is less than 5 times pile diameter.",
     "Review and increase the pile length."},
    {kPileSizeNotPositive, "Pile diameter (pile size) is zero or negative.",
     "Review the pile section dimensions."},
    {kToeAreaNotPositive, "Pile toe area is zero or negative.",
     "Review the pile section dimensions."},
    {kMaterialAreaNotPositive, "Pile material area is zero or negative.",
     "Review the pile section dimensions and the wall, web and flange thicknesses."},
    {kIncrementsOutOfRange, "Number of increments must be between 1 and 300.",
     "Review the number of increments in the analysis options."},
    {kPileElementsOutOfRange, "Number of pile elements must be between 1 and 300.",
     "Review the number of pile elements in the analysis options."},
    {kDesignFactorOutsideRule,
     "A design factor would lift the design resistance above the ultimate resistance: a factor "
     "that multiplies must be from 0 to 1, one that divides from 1 to 100.",
     "Review the design factors of the selected design code."},
    {kLayerCodeUnknown, "A soil layer has a layer type the program does not know.",
     "Review the soil layer input file data."},
    {kLayerCountOutOfRange, "Number of soil layers must be between 1 and 50.",
     "Review the soil layer input file data."},
    {kAxialLoadNegative, "Axial force at the pile head is negative.",
     "Enter the axial force as a positive value: the loading type gives its direction."},
    {kValueOutsideRange, "An input value lies outside the range the program can compute with.",
     "Correct it in its input dialog, which shows each field's range."},
    {kMethodOfOtherPileType, "A soil layer's analysis method is one for the other pile type.",
     "Choose a method for the project's pile type in the Soil Layer dialog."},
    {kPileToeBelowLayers,
     "The pile toe at the maximum pile length lies below the input soil layers: the depth of "
     "the pile top plus the pile length is greater than their total thickness.",
     "Review the depth of the pile top, the maximum pile length and the soil layer input file "
     "data."},
    {kSettlementToeBelowLayers,
     "The pile toe of the settlement analysis lies below the input soil layers: the depth of the "
     "pile top plus the pile length is greater than their total thickness.",
     "Review the depth of the pile top, the pile length on the pile input page and the soil "
     "layer input file data."},
    {kDowndragAbovePileTop,
     "A downdrag is entered on a soil layer wholly above the pile top: no negative skin friction "
     "acts on the pile from soil it does not pass through.",
     "Remove the downdrag of that layer in the downdrag input, or review the depth of the pile "
     "top."},
    {kDowndragOnNullLayer,
     "A downdrag is entered on a null-material layer: air and water give no negative skin "
     "friction.",
     "Remove the downdrag of that layer in the downdrag input."},
    {kDowndragBelowSettlementToe,
     "A downdrag is entered on a soil layer wholly below the pile toe of the settlement analysis: "
     "no negative skin friction acts on the pile from soil it does not reach.",
     "Remove the downdrag of that layer in the downdrag input, or review the pile length on the "
     "pile input page."},
};

const CheckText* FindText(int code) {
  for (const CheckText& t : kCheckTexts)
    if (t.code == code) return &t;
  return nullptr;
}

// The thickness of the layers together, the depth of the bottom of the
// last (the layers the count names, as far as the tables hold them).
double LayersThickness(const SoilLayerTable& soil) {
  double total = 0.0;
  for (int i = 1; i <= std::clamp(soil.LayerNo, 0, kMaxLayers); ++i) total += soil.LayerThk[i];
  return total;
}

// Whether a pile of `length` whose top stands `top` below the ground
// surface reaches below the layers' `total` thickness: `longer` when the
// length alone does (the text says so), `toeBelow` when the depth of the
// top takes it there; 0 when the toe stands within the layers or on the
// bottom of the last (up to the rounding of a unit conversion). Written so
// that a length that is not a number fails too.
int ToeBelowLayers(double length, double top, double total, int longer, int toeBelow) {
  if (!(length <= total + SameDepthTolerance(length, total))) return longer;
  const double toe = top + length;
  if (!(toe <= total + SameDepthTolerance(toe, total))) return toeBelow;
  return 0;
}

}  // namespace

int CheckAnalysisInput(ProjectDataSet& project) {
  const SoilLayerTable& soil = project.Soil;
  const int n = soil.LayerNo;
  const double PL = project.Options.PL;

  // A layer count the tables cannot hold; no layer at all is code 21 below.
  if (n < 0 || n > kMaxLayers) return kLayerCountOutOfRange;

  // Layer types are compared, never added: a code from outside the table
  // must not overflow a sum or pass for a null layer.
  int nullLayers = 0;
  for (int i = 1; i <= n; ++i) {
    const int type = soil.LayerType[i];
    if (type < kNullMaterial || type > kRock) return kLayerCodeUnknown;
    if (type == kNullMaterial) ++nullLayers;
  }

  // A value outside its rule (one that came from a file) is computed with
  // only once the user has mended it, and it is the reason given: opening
  // the project named it, and a condition below that it also breaks (a
  // pile size beyond any pile, which makes every pile too short) would
  // give the user a second, lesser reason. The values are judged in the
  // record's order, the order the reader names them in: the refusal names
  // the value that opening the project named, whatever kind it is. A value
  // the conditions below refuse on its own (a pile without size, a count
  // the arrays cannot hold) lies outside its rule too, so that the refusal
  // names it by its field and where to mend it. The section is judged as a
  // run takes it, on a copy: the check restates nothing the user gave.
  const PileData& pile = project.Pile;
  auto section = std::make_unique<PileData>(pile);
  TakeSectionAsRun(*section);
  const RuleBreaches breaches = FindRuleBreaches(project);
  if (breaches.count > 0) {
    if (breaches.firstIsMethod) return kMethodOfOtherPileType;
    if (IsDesignFactorRule(*breaches.firstRule)) return kDesignFactorOutsideRule;
    // The loading type gives the force its direction; a negative force
    // would run as no load and report a pile that does not settle.
    if (breaches.firstRule == &kAxialLoadRule && !(breaches.firstValue >= 0.0))
      return kAxialLoadNegative;
    return kValueOutsideRange;
  }

  if (nullLayers == n) return kOnlyNullLayers;
  const double totalThickness = LayersThickness(soil);
  // The pile stands from its top, the depth of the pile top below the
  // ground surface, to its toe, and lies within the null layers when every
  // layer it passes through is one, whatever their thickness elsewhere: a
  // null layer below its toe (which check 23 refuses on its own) takes no
  // part of it.
  if (PileWithinNullLayers(soil, pile.DBGS, pile.DBGS + PL)) return kPileWithinNullLayers;
  // The settlement analysis's pile, in air and water alone, has nothing to
  // carry its load.
  if (PileWithinNullLayers(soil, pile.DBGS, pile.DBGS + pile.SettlementPileLength))
    return kSettlementPileWithinNullLayers;

  for (int i = 2; i <= n; ++i)
    if (soil.LayerType[i] == kNullMaterial && soil.LayerType[i - 1] != kNullMaterial)
      return kNullLayerBelowStrength;

  // The pile, from its top to its toe, stands within the layers: below the
  // last one there is no soil the user described, and none may carry the
  // pile. The settlement analysis places its pile in the same soil column.
  if (const int code =
          ToeBelowLayers(PL, pile.DBGS, totalThickness, kPileLongerThanLayers, kPileToeBelowLayers))
    return code;
  if (const int code = ToeBelowLayers(pile.SettlementPileLength, pile.DBGS, totalThickness,
                                      kSettlementPileLongerThanLayers, kSettlementToeBelowLayers))
    return code;
  // Downdrag acts through the soil the pile passes through; once the pile
  // is known to stand within the layers, a downdrag no soil around it gives
  // is the next thing that would give a pile other than the one described.
  switch (FindMisplacedDowndrag(project).fault) {
    case DowndragFault::OnNullLayer:
      return kDowndragOnNullLayer;
    case DowndragFault::AbovePileTop:
      return kDowndragAbovePileTop;
    case DowndragFault::BelowSettlementToe:
      return kDowndragBelowSettlementToe;
    case DowndragFault::None:
      break;
  }

  for (int i = 2; i <= n; ++i)
    if (soil.LayerWaterState[i] == 0 && soil.LayerWaterState[i - 1] == 1) return kDryLayerBelowWet;

  // The diameter is derived from the section as the run takes it.
  project.Pile.PileDiameter = section->SectionDim[1];
  const double D = section->SectionDim[1];
  if (project.Options.UnitSystem == kUnitsSI) {
    if (PL <= 5.0 * D) return kPileTooShort;
  } else if (5.0 * D >= 12.0 * PL) {  // PL in ft, D in in
    return kPileTooShort;
  }

  // What the rules leave to the relations between values (a pipe as thick
  // as it is wide, an H section of no web or flange) and a project that
  // no reader gave (a section type outside the table).
  if (!(D > 0.0)) return kPileSizeNotPositive;
  const Arr1<double, 4>& dim = section->SectionDim;
  const SectionProps s = SectionProperties(pile.SectionType, dim[1], dim[2], dim[3], dim[4]);
  if (!(s.grossArea > 0.0)) return kToeAreaNotPositive;
  if (!(s.steelArea > 0.0)) return kMaterialAreaNotPositive;

  // Nodes 1 .. N+1 must fit the 301-element result arrays.
  const int N = project.Options.NumIncrements;
  if (N < 1 || N > kMaxIncrements) return kIncrementsOutOfRange;
  const int M = project.Options.PileLNE;
  if (M < 1 || M > kMaxIncrements) return kPileElementsOutOfRange;
  return kInputAccepted;
}

namespace {

bool IsToeBelowLayers(int code) {
  return code == kPileToeBelowLayers || code == kSettlementToeBelowLayers;
}

bool IsMisplacedDowndrag(int code) {
  return code == kDowndragAbovePileTop || code == kDowndragOnNullLayer ||
         code == kDowndragBelowSettlementToe;
}

// The length of the pile whose toe a code is about, and its rule.
const ValueRule& ToeLengthRule(int code) {
  return code == kSettlementToeBelowLayers ? kSettlementPileLengthRule : kMaxPileLengthRule;
}
double ToeLength(int code, const ProjectDataSet& p) {
  return code == kSettlementToeBelowLayers ? p.Pile.SettlementPileLength : p.Options.PL;
}

// "10.00 m": a length as `shown` writes it, with the project's unit.
std::string LengthText(const std::string& shown, int unitSystem) {
  return WithUnit(shown, UnitFamily::Length, unitSystem);
}

// The pile toe's depth, told by the values that put it there, each as its
// field shows it: the depth of the top and the pile length by their own
// fields, the toe (their sum) with the more decimals of the two, and the
// bottom of the layers with the decimals of a layer's thickness; with more
// where those digits would not bear the sentence out (the toe reading as
// on or above the bottom it lies below, or as other than the sum of the
// figures before it).
std::string ToeBelowLayersSentence(int code, const ProjectDataSet& p) {
  const int units = p.Options.UnitSystem;
  const std::string topFormat = WordsOfRule(p, kPileTopDepthRule).format;
  const std::string lengthFormat = WordsOfRule(p, ToeLengthRule(code)).format;
  const double length = ToeLength(code, p);
  SentenceFigure f[] = {{p.Pile.DBGS, topFormat},
                        {length, lengthFormat},
                        {p.Pile.DBGS + length, FinerFormat(topFormat, lengthFormat)},
                        {LayersThickness(p.Soil), WordsOfRule(p, kLayerThicknessRule).format}};
  SentenceFigure &top = f[0], &len = f[1], &toe = f[2], &total = f[3];
  WriteFiguresReadingTrue(f, [&] {
    return toe.Read() > total.Read() &&
           ShownValue(top.Read() + len.Read(), toe.writtenBy) == toe.text;
  });
  return std::string("The ") + kPileTopDepthRule.name + ", " + LengthText(top.text, units) +
         ", plus the " + ToeLengthRule(code).name + ", " + LengthText(len.text, units) +
         ", puts the pile toe at " + LengthText(toe.text, units) +
         " below the ground surface, below the bottom of the soil layers at " +
         LengthText(total.text, units) + ".";
}

// Where each of the three is mended, in the words opening and the fields
// use; the code's solution where the dialogs give no words.
std::string ToeBelowLayersRemedy(int code, const ProjectDataSet& p) {
  const std::string top = WordsOfRule(p, kPileTopDepthRule).place;
  const std::string length = WordsOfRule(p, ToeLengthRule(code)).place;
  if (top.empty() || length.empty()) return InputCheckSolution(code);
  return std::string("Reduce the ") + kPileTopDepthRule.name + " in " + top + " or the " +
         ToeLengthRule(code).name + " in " + length + ", or add soil layers below in " +
         SoilLayerPlace(p, 0, 0) + ".";
}

}  // namespace

std::string RefusedValueSentence(int code, const ProjectDataSet& project) {
  if (code == kDesignFactorOutsideRule || code == kValueOutsideRange ||
      code == kMethodOfOtherPileType)
    return FindRuleBreaches(project).first;
  if (IsToeBelowLayers(code)) return ToeBelowLayersSentence(code, project);
  if (IsMisplacedDowndrag(code)) return MisplacedDowndragSentence(project);
  return {};
}

std::string InputCheckRemedy(int code, const ProjectDataSet& project) {
  // The place the note on opening named, in the same words.
  if (code == kDesignFactorOutsideRule || code == kValueOutsideRange ||
      code == kMethodOfOtherPileType) {
    const RuleBreaches b = FindRuleBreaches(project);
    if (b.firstIsMethod && !b.place.empty()) return "Correct it in " + b.place + ".";
    if (!b.place.empty()) return RuleBreachRemedy(b);
  }
  if (IsToeBelowLayers(code)) return ToeBelowLayersRemedy(code, project);
  if (IsMisplacedDowndrag(code)) {
    const std::string remedy = MisplacedDowndragRemedy(project);
    if (!remedy.empty()) return remedy;
  }
  return InputCheckSolution(code);
}

const char* InputCheckWarning(int code) {
  const CheckText* t = FindText(code);
  return t ? t->warning : "";
}

const char* InputCheckSolution(int code) {
  const CheckText* t = FindText(code);
  return t ? t->solution : "";
}
