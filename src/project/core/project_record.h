#pragma once
// The project record in file order, written once. The reader, the writer,
// the modified-since-saved check and the echo are visitors of this one walk,
// so that a field added here reaches all four.
//
// A visitor V offers:
//   Header()                      the 256-character version text
//   Word(text)                    a bare section word
//   Text(FixedText<N>&, rule)     a text of fixed width
//   Int(int&, rule)               a 32-bit integer
//   Real(double&, rule, mirror)   a 64-bit real; `mirror` (may be null) is a
//                                 second place in memory that holds the same
//                                 value (rule.mirrorCode compares it)
//   Kept(double&, rule)           a real the program keeps with the record
//                                 but the file does not hold (the lateral
//                                 input, what a section type leaves unused):
//                                 the unit switch and the copies of a layer
//                                 visit it, the file's visitors need not
//   BeginLine() / EndLine()       the fields between share one echo line
//   BeginTogether() / EndTogether()
//                                 the fields between are read before any of
//                                 them is compared
//   Holds(version)                whether the bytes hold the fields that
//                                 `version` added (only the reader says no)
//   Require(ok, why)              the reader refuses the file with why()
//                                 when !ok; false stops the walk
//   InputEnds()                   the input ends here and the display
//                                 state follows; false stops the walk
// Fields are references to const for every visitor but the reader.
//
// The walk is also the one list of what the analysis reads: each real it
// reads carries its value rule (`value`), chosen by the state the fields
// before it describe (a layer's type, strength input and model), and each
// code its code rule; the value check and the rule check are visitors too,
// so a field the analysis reads cannot be left unjudged by being forgotten
// in a list of its own.
// A visitor that derives from RecordVisitorDefaults names only the hooks it
// uses; the others do nothing and let the walk go on.
#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "project/core/analysis_models.h"
#include "project/core/edit_places.h"
#include "project/core/project_data.h"
#include "project/core/result_data.h"
#include "project/core/value_rules.h"

enum ProjectFileVersion { kVersionUnknown = 0, kVersion20 = 20, kVersion22 = 22, kVersion23 = 23 };

// How a real is compared with its saved value (integers and texts must be
// equal).
enum class FieldMatch {
  Relative,   // within 1e-6 of the value in memory, by its magnitude
  Absolute,   // within 1e-6
  Parameter,  // absolutely below 1e-5 in magnitude, relatively above
};

// What every visitor needs to know of one field.
struct FieldRule {
  int code = 0;  // the difference code of the change check; 0: never compared
  FieldMatch match = FieldMatch::Relative;
  // The magnitude a relative comparison is judged by, when not the value's
  // own.
  const double* relativeTo = nullptr;
  // Where the change check judges this field after the rest of the fields
  // read together with it (the order decides which code a file with several
  // differences reports).
  bool judgedLast = false;
  int mirrorCode = 0;  // compares the mirror (judged last)
  // The record states the same value again further on, and the reader keeps
  // that later copy: this one is read and written but neither compared nor
  // judged, so that an opened project is the file it came from.
  bool restated = false;
  const char* format = nullptr;           // echo format of an integer
  bool echoed = true;                     // reals as (ES24.14), texts as they stand
  ProjectFileVersion since = kVersion20;  // the first version holding it
  // A count: written (and echoed) within lo..hi, so that what follows it
  // always matches it.
  int countLo = 0;
  int countHi = -1;
  // The rule a real keeps for the analysis to run (value_rules.h): its name,
  // range and unit family. Every real has one; a count the analysis reads
  // (the increments, the pile elements) has one too.
  const ValueRule* value = nullptr;
  // The analysis does not read the real in the project's present state
  // (the flags and codes walked before it): only its being a number counts.
  bool unread = false;
  // The codes an integer may hold at all; null for one every value does.
  const CodeRule* codes = nullptr;
  // Which of several fields of one rule a sentence means: " 2" for item 2,
  // " of layer 3" for layer 3 (0: none).
  int item = 0;
  int layer = 0;
  // Slot 1 of a null layer below the water table: what water weighs
  // (WaterUnitWeight) in the project's units, set anew by a unit switch
  // rather than scaled, also where an older file stored 10 whatever its
  // units.
  bool water = false;
  // Where the user edits the real (edit_places.h): the one binding that
  // the check, the message naming it, the place it sends the user to and
  // the field's range follow.
  EditPlace edit{};
};

// A stored integer as every reader takes it: a code that older versions
// wrote for what this program numbers otherwise takes its present number.
// The change check takes the file's codes so too, or a file holding an
// older code would differ from the project read from it.
inline int TakenCode(int stored, const FieldRule& rule) {
  return rule.codes != nullptr && rule.codes->model ? TakenModelCode(stored) : stored;
}

// The hooks a visitor needs only when it uses them: no line grouping, no
// reading together, every field present, nothing refused, a walk that goes
// on past the input into the display state, and no interest in what the
// file does not hold.
struct RecordVisitorDefaults {
  void BeginLine() {}
  void EndLine() {}
  void BeginTogether() {}
  void EndTogether() {}
  bool Holds(ProjectFileVersion) const { return true; }
  template <class Why>
  bool Require(bool, Why) {
    return true;
  }
  bool InputEnds() const { return true; }
  template <class Real>
  void Kept(Real&, const FieldRule&) {}
};

// A visitor of the reals alone: the version text, the section words, the
// texts and the integers go by unseen.
struct RealsOnlyVisitor : RecordVisitorDefaults {
  void Header() {}
  void Word(std::string_view) {}
  template <class T>
  void Text(T&&, const FieldRule&) {}
  template <class T>
  void Int(T&&, const FieldRule&) {}
};

// Number of section values stored for a section type; none for a type
// outside 1..6 (the writer stores nothing for it, and readers skip the same).
inline int SectionValueCount(int sectionType) {
  switch (sectionType) {
    case kCircular:
    case kOctagonal:
      return 1;
    case kRectangular:
    case kPipeSection:
      return 2;
    case kHSection:
    case kUserDefinedSection:
      return 4;
    default:
      return 0;
  }
}

constexpr int kSectionTypes = 6;

// "(v) is outside lo to hi."
inline std::string OutsideRange(int value, int lo, int hi) {
  // Built by appending: GCC 12 at -O3 warns falsely (-Wrestrict) about
  // "literal" + std::string&&, which stops the optimised build.
  std::string text = "(";
  text += std::to_string(value);
  text += ") is outside ";
  text += std::to_string(lo);
  text += " to ";
  text += std::to_string(hi);
  text += ".";
  return text;
}

// The SPT-based models, whose parameters all stand on the Basic page beside
// the blow count.
inline bool IsSptModel(int model) {
  return model == kSptDrivenClay || model == kSptDrivenSand || model == kSptBoredClay ||
         model == kSptBoredSand || model == kSptBoredRock;
}

// A field of the soil layer dialog's page `page`.
constexpr EditPlace SoilField(int page, int field) {
  return {.dialog = soil_ids::kDialog, .page = page, .field = field, .command = cmd::SoilLayers};
}

// Where layer parameter `slot` (1..8) of a layer of `model` is edited: the
// unit weight, the strength and its increment on the Basic page; the
// method's parameters on the Advanced page, in its rows, or for the
// SPT-based models beside the blow count.
inline EditPlace LayerParamPlace(int model, int slot) {
  using namespace soil_ids;
  const bool spt = IsSptModel(model);
  switch (slot) {
    case 1:
      // A null layer shows no weight: its water box gives it.
      return SoilField(kBasicPage,
                       model == kNullAboveWater || model == kNullBelowWater ? 0 : kUnitWeight);
    case 2:
      return SoilField(kBasicPage, spt ? kSptCount : kStrength);
    case 8:
      return SoilField(kBasicPage, kIncrement);
    default:
      break;
  }
  // The t-z curve's friction angle of these sands has no row: the page
  // keeps it while it keeps its rule, and clears it otherwise.
  if (slot == 7 && (model == kFugroSand || model == kUwaSand)) return SoilField(kMethodPage, 0);
  if (spt) {
    constexpr int kSptFields[] = {kSptAlpha, kSptBeta, kSptKb};
    if (slot <= 5) return SoilField(kBasicPage, kSptFields[slot - 3]);
    return SoilField(kBasicPage, 0);
  }
  return SoilField(kMethodPage, kRowEdits[slot - 3]);
}

// The fields of layer i, in three places of the record: its block of the
// Soil section, its downdrag, and its display state. `Soil` is
// SoilLayerTable or const SoilLayerTable.
template <class V, class Soil>
void WalkLayer(V& v, Soil& soil, int i) {
  constexpr const char* kI2 = "(I2)";
  constexpr const char* kI3 = "(I3)";
  v.Text(soil.LayerName[i], {.code = 42});
  v.Int(soil.LayerWaterState[i],
        {.code = 43, .format = kI2, .codes = &kWaterStateCodes, .layer = i});
  v.Real(soil.LayerThk[i],
         {.code = 44,
          .value = &kLayerThicknessRule,
          .layer = i,
          .edit = SoilField(soil_ids::kBasicPage, soil_ids::kThickness)},
         nullptr);
  v.Int(soil.LayerType[i], {.code = 45, .format = kI2, .codes = &kLayerTypeCodes, .layer = i});
  v.Int(soil.AnalysisModel[i],
        {.code = 451, .format = kI3, .codes = &kAnalysisModelCodes, .layer = i});
  const int type = soil.LayerType[i];
  const bool null = type == kNullMaterial;
  // A null layer has no strength: the layer dialog stores 0 for it.
  v.Int(soil.StrengthInput[i], {.code = 452,
                                .format = kI2,
                                .codes = null ? &kNullStrengthInputCodes : &kStrengthInputCodes,
                                .layer = i});
  const int input = soil.StrengthInput[i];
  const int model = soil.AnalysisModel[i];
  v.BeginLine();
  for (int k = 1; k <= kLayerParamSlots; ++k) {
    // The default box is stored further on (GUI); the checks walk a whole
    // project.
    const bool defaults = soil.DefaultPYPara[i] == 1;
    const ValueRule* rule = LayerParamRule(type, input, model, k, defaults);
    v.Real(soil.LayerParams(k, i),
           {.code = 46,
            .match = FieldMatch::Parameter,
            .value = rule != nullptr ? rule : &kLayerParameterRule,
            .unread = !LayerParamRead(type, input, model, k, defaults),
            .item = rule != nullptr ? 0 : k,
            .layer = i,
            .water = k == 1 && model == kNullBelowWater,
            .edit = LayerParamPlace(model, k)},
           nullptr);
  }
  v.EndLine();
  v.BeginLine();
  v.Int(soil.TZCurveOption[i],
        {.code = 47, .format = kI2, .codes = &kTzCurveOptionCodes, .layer = i});
  v.Int(soil.QWCurveOption[i],
        {.code = 48, .format = kI2, .codes = &kQwCurveOptionCodes, .layer = i});
  v.EndLine();
  v.BeginLine();
  // A null layer carries no resistance to limit, and a user-defined method
  // takes its resistances as entered. The SPT-based models take their
  // limits on the Basic page.
  const bool limitsUnread = null || !ModelReadsResistanceLimits(model);
  const bool spt = IsSptModel(model);
  v.Real(soil.MaxFs[i],
         {.code = 49,
          .value = &kMaxShaftRule,
          .unread = limitsUnread,
          .layer = i,
          .edit = spt ? SoilField(soil_ids::kBasicPage, soil_ids::kSptMaxFs)
                      : SoilField(soil_ids::kMethodPage, soil_ids::kMaxFs)},
         nullptr);
  v.Real(soil.MaxFb[i],
         {.code = 50,
          .value = &kMaxBaseRule,
          .unread = limitsUnread,
          .layer = i,
          .edit = spt ? SoilField(soil_ids::kBasicPage, soil_ids::kSptMaxFb)
                      : SoilField(soil_ids::kMethodPage, soil_ids::kMaxFb)},
         nullptr);
  v.EndLine();
  v.Kept(soil.PMultiplier[i], {.value = &kPMultiplierRule, .unread = true, .layer = i});
}

template <class V, class Soil>
void WalkLayerDowndrag(V& v, Soil& soil, int i) {
  v.Int(soil.NSFFlag[i], {.code = 508, .echoed = false, .since = kVersion22});
  // The head load adds a layer's downdrag only where its box is ticked, as
  // the downdrag dialog shows it; an unticked layer keeps its stored force
  // in the file, unread.
  v.Real(soil.DowndragForce[i],
         {.code = 509,
          .match = FieldMatch::Absolute,
          .echoed = false,
          .since = kVersion22,
          .value = &kDowndragForceRule,
          .unread = soil.NSFFlag[i] != 1,
          .layer = i,
          // The grid's row of the layer; the dialog's refusal names the
          // force as the rule does.
          .edit = {.dialog = kDowndragDialog, .command = cmd::Downdrag}},
         nullptr);
}

template <class V, class Soil>
void WalkLayerDisplay(V& v, Soil& soil, int i) {
  constexpr const char* kI3 = "(I3)";
  v.BeginTogether();
  v.Int(soil.LayerColour[i], {.code = 61, .format = "(I10)"});
  v.BeginLine();
  v.Int(soil.DefaultStiffness[i], {.code = 62, .format = kI3});
  v.Int(soil.DefaultStrength[i], {.code = 63, .format = kI3});
  v.Int(soil.DefaultPYPara[i], {.code = 64, .format = kI3});
  v.Int(soil.DefaultMaxResistance[i], {.code = 65, .format = kI3});
  v.EndLine();
  v.EndTogether();
}

// Every field of layer i, in record order.
template <class V, class Soil>
void WalkOneLayer(V& v, Soil& soil, int i) {
  WalkLayer(v, soil, i);
  WalkLayerDowndrag(v, soil, i);
  WalkLayerDisplay(v, soil, i);
}

// The record from the version text to the t-z node list (the stored
// results that may follow are the file's own business). `Project` is
// ProjectDataSet or const ProjectDataSet, `Settlement` likewise. False when
// a visitor stopped the walk.
template <class V, class Project, class Settlement>
bool WalkProjectRecord(V& v, Project& p, Settlement& s) {
  constexpr const char* kI1 = "(I1)";
  constexpr const char* kI2 = "(I2)";
  constexpr const char* kI3 = "(I3)";

  v.Header();
  auto& info = p.Info;
  v.Word("Title");
  v.Text(info.ProjectTitle, {.code = 11});
  v.Text(info.JobNumber, {.code = 12});
  v.Text(info.DesignEngineer, {.code = 13});
  v.Text(info.ClientName, {.code = 14});
  v.Text(info.ProjectDate, {});  // a save changes it; never a change
  v.Text(info.ProjectDescription, {.code = 15});

  auto& o = p.Options;
  auto& d = p.Design;
  v.Word("Option");
  const auto option = [](int field) {
    return EditPlace{.dialog = kOptionDialog, .field = field, .command = cmd::AnalysisOption};
  };
  // The two counts keep rules of their own: a count the options dialog
  // does not offer (an older file's pile elements, taken from its
  // increments) opens, is named, and waits for the user to mend it.
  v.Int(o.NumIncrements,
        {.code = 21, .format = kI3, .value = &kIncrementsRule, .edit = option(kIncrementsField)});
  v.Int(o.PileLNE, {.code = 210,
                    .format = kI3,
                    .since = kVersion23,
                    .value = &kPileElementsRule,
                    .edit = option(kPileElementsField)});
  v.Int(d.DesignCode, {.code = 211, .format = kI3, .codes = &kDesignCodeCodes});
  // Each factor keeps the rule of what the chosen code does with it; a slot
  // the code does not use is read by nothing.
  const auto factor = [&d](int code, int k, ProjectFileVersion since) {
    const ValueRule* rule = DesignFactorRule(d.DesignCode, k);
    return FieldRule{.code = code,
                     .since = since,
                     .value = rule != nullptr ? rule : &kUnusedFactorRule,
                     .unread = rule == nullptr,
                     .item = k,
                     .edit = {.factor = k}};
  };
  v.Real(d.ResistanceFactor[1], factor(22, 1, kVersion20), nullptr);
  v.Real(d.ResistanceFactor[3], factor(23, 3, kVersion20), nullptr);
  v.Real(d.ResistanceFactor[2], factor(24, 2, kVersion20), nullptr);
  v.Real(d.ResistanceFactor[4], factor(241, 4, kVersion23), nullptr);
  v.Real(d.ResistanceFactor[5], factor(221, 5, kVersion23), nullptr);
  v.Real(d.ResistanceFactor[7], factor(231, 7, kVersion23), nullptr);
  v.Real(d.ResistanceFactor[6], factor(2411, 6, kVersion23), nullptr);
  v.Real(d.ResistanceFactor[8], factor(2412, 8, kVersion23), nullptr);
  const ValueRule* modelFactor = ModelFactorRule(d.DesignCode);
  v.Real(d.ModelFactor,
         {.code = 250,
          .since = kVersion23,
          .value = modelFactor != nullptr ? modelFactor : &kModelFactorRule,
          .unread = modelFactor == nullptr,
          .edit = {.factor = kModelFactorSlot}},
         nullptr);
  // Only the UK annex has the loads of a second combination; under the
  // other codes no dialog shows them and nothing reads them.
  for (int k = 1; k <= 4; ++k) {
    v.Real(d.FactoredLoad[k],
           {.code = 250 + k,
            .match = FieldMatch::Absolute,
            .since = kVersion23,
            .value = &kFactoredLoadRule,
            .unread = k > 2 && d.DesignCode != kEc7UkAnnex,
            .item = k,
            .edit = {.load = k}},
           nullptr);
  }
  // The inside shaft is reduced by the factor only where it is open: in an
  // unplugged pipe, the one section with an inside wall of its own.
  v.Real(o.InternalShaftFactor,
         {.code = 25,
          .value = &kInternalShaftFactorRule,
          .unread = o.PlugCondition != kUnplugged || p.Pile.SectionType != kPipeSection,
          .edit = option(kInternalShaftFactorField)},
         nullptr);
  v.Int(o.PlugCondition, {.code = 26, .format = kI3, .codes = &kPlugConditionCodes});
  v.Real(o.DepthParamX1, {.code = 27, .value = &kDepthX1Rule, .edit = option(kDepthX1Field)},
         nullptr);
  v.Real(o.DepthParamX2, {.code = 28, .value = &kDepthX2Rule, .edit = option(kDepthX2Field)},
         nullptr);
  v.Int(o.UnitSystem, {.code = 29, .echoed = false, .codes = &kUnitSystemCodes});
  v.Int(d.ExplicitSLS, {.code = 291, .echoed = false, .since = kVersion23});
  v.Int(o.SettlementMethod,
        {.code = 292, .echoed = false, .since = kVersion23, .codes = &kSettlementMethodCodes});
  const auto fleming = [](int field) {
    return EditPlace{.dialog = kFlemingDialog, .field = field, .command = cmd::Fleming};
  };
  // Under the load-transfer method the run keeps nothing of Fleming's
  // method, and its dialog cannot be opened.
  const bool flemingUnread = o.SettlementMethod != kFlemingMethod;
  v.Real(o.FlemingMs,
         {.code = 293,
          .echoed = false,
          .since = kVersion23,
          .value = &kFlemingMsRule,
          .unread = flemingUnread,
          .edit = fleming(kFlemingMsField)},
         nullptr);
  v.Real(o.FlemingKe,
         {.code = 294,
          .echoed = false,
          .since = kVersion23,
          .value = &kFlemingKeRule,
          .unread = flemingUnread,
          .edit = fleming(kFlemingKeField)},
         nullptr);
  v.Real(o.FlemingEb,
         {.code = 295,
          .echoed = false,
          .since = kVersion23,
          .value = &kFlemingEbRule,
          .unread = flemingUnread,
          .edit = fleming(kFlemingEbField)},
         nullptr);
  if (!v.Require(o.NumIncrements >= 1 && o.NumIncrements <= kMaxIncrements, [&] {
        return "The number of increments " + OutsideRange(o.NumIncrements, 1, kMaxIncrements);
      })) {
    return false;
  }
  if (!v.Require(!v.Holds(kVersion23) || (o.PileLNE >= 1 && o.PileLNE <= kMaxIncrements), [&] {
        return "The number of pile elements " + OutsideRange(o.PileLNE, 1, kMaxIncrements);
      })) {
    return false;
  }

  auto& pile = p.Pile;
  v.Word("Pile");
  v.Int(pile.PileType, {.code = 31, .format = kI1, .codes = &kPileTypeCodes});
  v.Int(pile.SectionType, {.code = 32, .format = kI1});
  if (!v.Require(pile.SectionType >= 1 && pile.SectionType <= kSectionTypes, [&] {
        return "The section type " + OutsideRange(pile.SectionType, 1, kSectionTypes);
      })) {
    return false;
  }
  // The section's values, as many as its type has. The drawing takes the
  // diameter from the first of them.
  const int values = SectionValueCount(pile.SectionType);
  v.BeginTogether();
  v.BeginLine();
  const auto pane = [](int field) { return EditPlace{.dialog = kPileInputPage, .field = field}; };
  const int sectionType = pile.SectionType;
  const auto dimension = [&pane, sectionType](int code, int k) {
    return FieldRule{.code = code,
                     .value = &SectionDimRule(sectionType, k),
                     .item = k,
                     .edit = pane(kSectionDimFields[k - 1])};
  };
  if (values > 0) {
    FieldRule first = dimension(33, 1);
    first.mirrorCode = 391;
    // A user-defined section's first value is its perimeter over pi, which
    // the page and the run take from the perimeter that follows: that one
    // is judged, under the field that shows it. No field shows the first.
    if (sectionType == kUserDefinedSection) first.unread = true, first.edit = pane(0);
    v.Real(pile.SectionDim[1], first, &pile.PileDiameter);
  }
  if (values == 2) v.Real(pile.SectionDim[2], dimension(34, 2), nullptr);
  if (values == 4 && pile.SectionType == kUserDefinedSection) {
    v.Real(pile.PilePerimeter,
           {.code = 37, .value = &kPilePerimeterRule, .edit = pane(kSectionDimFields[0])}, nullptr);
    v.Real(pile.ToeArea, {.code = 38, .value = &kToeAreaRule, .edit = pane(kSectionDimFields[1])},
           nullptr);
    v.Real(pile.SecondMoment,
           {.code = 39, .restated = true, .value = &kSecondMomentRule, .edit = pane(0)}, nullptr);
  } else if (values == 4) {
    for (int k = 2; k <= 4; ++k) v.Real(pile.SectionDim[k], dimension(32 + k, k), nullptr);
  }
  v.EndLine();
  v.EndTogether();
  // What the section's type leaves unstored stays with the project in
  // memory: a change of the type shows it again, in the project's units.
  const bool userDefined = pile.SectionType == kUserDefinedSection;
  for (int k = userDefined ? 2 : values + 1; k <= 4; ++k) {
    const bool area = userDefined && k == 3;
    v.Kept(pile.SectionDim[k],
           {.value = area ? &kToeAreaRule : &kSectionDimensionRule, .unread = true, .item = k});
  }
  if (!userDefined) {
    v.Kept(pile.PilePerimeter, {.value = &kPilePerimeterRule, .unread = true});
    v.Kept(pile.ToeArea, {.value = &kToeAreaRule, .unread = true});
  }
  v.BeginTogether();
  v.Real(o.PileModulus,
         {.code = 392, .value = &kPileModulusRule, .edit = option(kPileModulusField)}, nullptr);
  // The section's type gives its second moment; the page shows the section.
  v.Real(pile.SecondMoment, {.code = 39, .value = &kSecondMomentRule, .edit = pane(0)}, nullptr);
  v.Real(o.PL, {.code = 393, .value = &kMaxPileLengthRule, .edit = option(kMaxPileLengthField)},
         &pile.PileLC);
  // The settlement length is compared relative to the maximum pile length.
  v.Real(pile.SettlementPileLength,
         {.code = 3931,
          .relativeTo = &o.PL,
          .since = kVersion23,
          .value = &kSettlementPileLengthRule,
          .edit = pane(kSettlementPileLengthField)},
         nullptr);
  v.Real(pile.GroundSurfaceLevel,
         {.code = 394,
          .match = FieldMatch::Absolute,
          .judgedLast = true,
          .value = &kGroundLevelRule,
          .edit = {.dialog = kDisplayOptionsDialog,
                   .field = kGroundSurfaceLevelField,
                   .command = cmd::DisplaySettingsButton}},
         nullptr);
  v.Real(pile.DBGS,
         {.code = 3932,
          .match = FieldMatch::Absolute,
          .since = kVersion23,
          .value = &kPileTopDepthRule,
          .edit = {.dialog = kPileTopDialog,
                   .field = kPileTopDepthField,
                   .command = cmd::PileTopPosition}},
         nullptr);
  v.EndTogether();
  // The lateral input's bending stiffness: segments from the pile head
  // down. Those beyond the count keep their values for a segment added
  // again, and are read by nothing.
  const int segments = std::clamp(pile.SegmentNo, 0, kMaxSegments);
  for (int k = 1; k <= kMaxSegments; ++k) {
    v.Kept(pile.SegmentLength[k],
           {.value = &kSegmentLengthRule, .unread = k > segments, .item = k});
    v.Kept(
        pile.SegmentEI[k],
        {.value = &SegmentValueRule(pile.BendingStiffnessMode), .unread = k > segments, .item = k});
  }

  auto& soil = p.Soil;
  v.Word("Soil");
  v.Int(soil.LayerNo, {.code = 41, .format = kI2, .countLo = 0, .countHi = kMaxLayers});
  if (!v.Require(soil.LayerNo >= 0 && soil.LayerNo <= kMaxLayers, [&] {
        return "The number of soil layers " + OutsideRange(soil.LayerNo, 0, kMaxLayers);
      })) {
    return false;
  }
  const int n = std::clamp(soil.LayerNo, 0, kMaxLayers);
  for (int i = 1; i <= n; ++i) WalkLayer(v, soil, i);
  for (int i = 1; i <= n; ++i) WalkLayerDowndrag(v, soil, i);
  for (int i = 1; i <= n; ++i) {
    // Layers are stacked by their thickness; a layer without thickness (or
    // with a thickness that is no number) breaks every depth walk.
    if (!v.Require(soil.LayerThk[i] > 0.0 && std::isfinite(soil.LayerThk[i]), [&] {
          return "Soil layer " + std::to_string(i) +
                 " has no positive thickness; every layer must be thicker than zero.";
        })) {
      return false;
    }
  }

  v.Word("Load");
  v.Real(p.Loads.AxialLoad,
         {.code = 531,
          .value = &kAxialLoadRule,
          .edit = {.dialog = kPileInputPage, .field = kPileLoadField}},
         nullptr);
  v.Int(p.Loads.LoadingType, {.code = 532, .format = kI2, .codes = &kLoadingTypeCodes});

  v.Word("GUI");
  for (int i = 1; i <= n; ++i) WalkLayerDisplay(v, soil, i);
  if (!v.InputEnds()) return false;

  // The display state: the nodes whose t-z curves are plotted.
  v.Int(s.TZNodeCount, {.format = kI3, .countLo = 0, .countHi = kTzNodeCapacity});
  if (!v.Require(s.TZNodeCount >= 0 && s.TZNodeCount <= kTzNodeCapacity, [&] {
        return "The number of t-z plot nodes " + OutsideRange(s.TZNodeCount, 0, kTzNodeCapacity);
      })) {
    return false;
  }
  const int t = std::clamp(s.TZNodeCount, 0, kTzNodeCapacity);
  for (int k = 1; k <= t; ++k) {
    v.Int(s.TZNodeList[k], {.format = kI3});
    // The plot reads the curves of these nodes from arrays of kMaxNodes.
    if (!v.Require(s.TZNodeList[k] >= 1 && s.TZNodeList[k] <= kMaxNodes, [&] {
          return "T-z plot node " + std::to_string(k) + " " +
                 OutsideRange(s.TZNodeList[k], 1, kMaxNodes);
        })) {
      return false;
    }
  }
  return true;
}

// The walk of the input alone, for a visitor whose InputEnds() stops it
// before the display state.
template <class V, class Project>
bool WalkProjectInput(V& v, Project& p) {
  const struct {
    int TZNodeCount = 0;
    Arr1<int, kTzNodeCapacity> TZNodeList{};
  } noDisplayState;
  return WalkProjectRecord(v, p, noDisplayState);
}
