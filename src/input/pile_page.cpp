// The pile input page held by the input pane: pile type, cross section with
// its sketch, and the input of the settlement analysis.
#include <string>
#include <vector>

#include "input/core/section_rules.h"
#include "input/input_dialogs.h"
#include "input/input_ids.h"
#include "input/pile_fields.h"
#include "input/ruled_fields.h"
#include "kit/dialogs.h"
#include "kit/messages.h"
#include "kit/trace.h"
#include "project/core/project_data.h"
#include "project/core/section_properties.h"
#include "project/core/value_rules.h"
#include "project/project_ids.h"

namespace {

constexpr int kPileTypeCombo = kPilePageTypeCombo;
constexpr int kDimLabels[4] = {1355, 1363, 1383, 1386};
constexpr const int (&kDimFields)[4] = kSectionDimFields;
constexpr int kLengthLabel = 1380;
constexpr int kLengthField = kSettlementPileLengthField;
constexpr int kLoadingCombo = kPilePageLoadingCombo;
constexpr int kLoadLabel = 1366;
constexpr int kLoadField = kPileLoadField;
constexpr int kApplyButton = kPilePageApplyButton;
constexpr int kRunButton = kPilePageRunButton;

const std::vector<std::string> kPileTypes = {"Driven Pile", "Bored Pile"};
const std::vector<std::string> kDrivenSections = {"Circular",  "Rectangular",  "Octagonal",
                                                  "H Section", "Pipe Section", "User Defined"};
const std::vector<std::string> kBoredSections = {"Circular", "Rectangular", "User Defined"};
const std::vector<std::string> kLoadingTypes = {"Comp", "Uplift"};

bool English() { return gProject.Options.UnitSystem == kUnitsEnglish; }

// Shows the dimension fields that the section asks for and hides the rest;
// each field takes the rule of what it holds under the section.
void SetFieldGroup(int sectionType) {
  const int shown = SectionDimensionFieldCount(sectionType);
  if (shown == 0) return;
  for (int k = 0; k < 4; ++k) LimitFieldToRule(kDimFields[k], SectionFieldRule(sectionType, k + 1));
  for (int k = 0; k < 4; ++k) {
    const int state = k < shown ? kit::kEnabled : kit::kHidden;
    kit::WDialogFieldState(kDimLabels[k], state);
    kit::WDialogFieldState(kDimFields[k], state);
  }
}

void PutDimensionLabels(int sectionType) {
  const auto labels = SectionDimensionLabels(sectionType, gProject.Options.UnitSystem);
  for (int k = 0; k < SectionDimensionFieldCount(sectionType); ++k)
    kit::WDialogPutString(kDimLabels[k], labels[static_cast<std::size_t>(k)]);
  kit::WDialogPutString(kLengthLabel, English() ? "Pile Length, L (ft)" : "Pile Length, L (m)");
}

// The values shown in the dimension fields: a user-defined section shows
// its perimeter and toe area, the others their own dimensions.
void PutDimensions(int sectionType) {
  const PileData& p = gProject.Pile;
  if (sectionType == kUserDefinedSection) {
    kit::WDialogPutDouble(kDimFields[0], p.PilePerimeter);
    kit::WDialogPutDouble(kDimFields[1], p.ToeArea);
    return;
  }
  for (int k = 0; k < SectionDimensionFieldCount(sectionType); ++k)
    kit::WDialogPutDouble(kDimFields[k], p.SectionDim[k + 1]);
}

void ComputeSectionProperties() {
  PileData& p = gProject.Pile;
  SectionProps in;
  in.perimeter = p.PilePerimeter;
  in.grossArea = p.ToeArea;
  in.steelArea = p.ToeArea;
  in.secondMoment = p.SecondMoment;
  const SectionProps out = SectionProperties(p.SectionType, p.SectionDim[1], p.SectionDim[2],
                                             p.SectionDim[3], p.SectionDim[4], in);
  p.PilePerimeter = out.perimeter;
  p.ToeArea = out.grossArea;
  p.SecondMoment = out.secondMoment;
}

// The four dimension fields as they stand; a field left empty keeps the
// stored value.
Arr1<double, 4> TypedDimensions() {
  Arr1<double, 4> typed;
  const PileData& p = gProject.Pile;
  if (p.SectionType == kUserDefinedSection) {
    typed[1] = p.SectionDim[2];
    typed[2] = p.SectionDim[3];
    typed[3] = 0.0;
    typed[4] = 0.0;
  } else {
    for (int k = 1; k <= 4; ++k) typed[k] = p.SectionDim[k];
  }
  for (int k = 1; k <= 4; ++k) KeepOrReadDouble(kDimFields[k - 1], typed[k]);
  return typed;
}

// Dimensions that form no section (an H section whose web or flanges are
// as thick as the section is wide or high) are refused where typed: the
// stored ones stay and are shown again.
bool SectionRefused(const Arr1<double, 4>& typed) {
  PileData& p = gProject.Pile;
  const std::string why = SectionDimensionsRefusal(
      p.SectionType, typed, English(), kit::KitFieldFormat(kPileInputPage, kDimFields[0]));
  if (why.empty()) return false;
  PutDimensions(p.SectionType);
  kit::WMessageBox(kit::kOkOnly, kit::kExclamationIcon, 1,
                   why + "\r\nThe values entered were not taken; the previous section is kept.",
                   "Pile Section");
  kit::WDialogSelect(kPileInputPage);
  return true;
}

// A user-defined section is described by what the user typed; the derived
// perimeter and toe area follow it at once, so that the page, when filled
// again, shows the values applied rather than the ones held before.
void StoreDimensions(const Arr1<double, 4>& typed) {
  PileData& p = gProject.Pile;
  if (SectionRefused(typed)) return;
  p.SectionDim = StoredSectionDimensions(p.SectionType, typed);
  // The derived perimeter, toe area and second moment follow the
  // dimensions at once; none is left from the dimensions before.
  ComputeSectionProperties();
}

// The loading type gives the force its direction: the field's rule admits
// no negative force, so a force typed below zero is refused by the field's
// label with the value entered, and the stored force kept.
void ReadAxialForce() { KeepOrReadDouble(kLoadField, gProject.Loads.AxialLoad); }

}  // namespace

void FillPileSectionDialog() {
  PileData& p = gProject.Pile;
  kit::WDialogSelect(kPileInputPage);
  kit::WDialogPutMenu(kPileTypeCombo, kPileTypes, 2, p.PileType == kBoredPile ? 2 : 1);
  const bool bored = p.PileType == kBoredPile;
  kit::WDialogPutMenu(kSectionCombo, bored ? kBoredSections : kDrivenSections,
                      SectionComboEntries(p.PileType),
                      SectionComboEntry(p.PileType, p.SectionType));
  LimitRuledFields(kPileInputPage);
  SetFieldGroup(SectionTypeOfEntry(p.PileType, SectionComboEntry(p.PileType, p.SectionType)));
  ComputeSectionProperties();
  for (int k = 0; k < 4; ++k) kit::WDialogPutDouble(kDimFields[k], p.SectionDim[k + 1]);
  kit::WDialogPutDouble(kLengthField, p.SettlementPileLength);
  kit::WDialogPutMenu(kLoadingCombo, kLoadingTypes, 2,
                      gProject.Loads.LoadingType == kCompression ? 1 : 2);
  kit::WDialogPutString(kLoadLabel, std::string("Axial Force ") +
                                        UnitText(UnitFamily::Force, gProject.Options.UnitSystem));
  kit::WDialogPutDouble(kLoadField, gProject.Loads.AxialLoad);
  kit::WDialogPutImage(kRunButton, 2014, 2);
  kit::WDialogTooltip(kRunButton, "Run the analysis");
  kit::WDialogPutImage(kApplyButton, 2034, 2);
  kit::WDialogTooltip(kApplyButton, "Apply the changes");
}

void SetPileSectionLabels() {
  const PileData& p = gProject.Pile;
  if (p.SectionType < 1 || p.SectionType > 6) return;
  // A bored pile offers no octagon, H section or pipe: such a stored section
  // is shown as the user-defined section with its perimeter and toe area.
  const int type = SectionTypeOfEntry(p.PileType, SectionComboEntry(p.PileType, p.SectionType));
  kit::WDialogSelect(kPileInputPage);
  SetFieldGroup(type);
  PutDimensionLabels(type);
  PutDimensions(type);
  DrawSketchOf(type);
}

namespace {
// Stores the pile type the page shows and gives the section type its combo
// names under that pile type (0 where the entry names none).
int ReadPileTypeAndChosenSection() {
  PileData& p = gProject.Pile;
  kit::WDialogSelect(kPileInputPage);
  int entry = 0;
  kit::WDialogGetMenu(kPileTypeCombo, entry);
  if (entry == 1 || entry == 2) p.PileType = entry;
  kit::WDialogGetMenu(kSectionCombo, entry);
  return SectionTypeOfEntry(p.PileType, entry);
}
}  // namespace

void ReadPileSectionDialog() {
  PileData& p = gProject.Pile;
  const int type = ReadPileTypeAndChosenSection();
  if (type != 0) p.SectionType = type;
  StoreDimensions(TypedDimensions());
  KeepOrReadDouble(kLengthField, p.SettlementPileLength);
  int entry = 0;
  kit::WDialogGetMenu(kLoadingCombo, entry);
  gProject.Loads.LoadingType = LoadingTypeOfEntry(entry, gProject.Loads.LoadingType);
  ReadAxialForce();
}

void ReadSectionDimensions() {
  PileData& p = gProject.Pile;
  kit::WDialogSelect(kPileInputPage);
  KeepOrReadDouble(kLengthField, p.SettlementPileLength);
  StoreDimensions(TypedDimensions());
  p.PileDiameter = p.SectionDim[1];
}

void ReadPileInputPage() {
  ReadPileSectionDialog();
  ReadSectionDimensions();
}

void RestoreUserDefinedSection() {
  PileData& p = gProject.Pile;
  if (p.SectionType != kUserDefinedSection) return;
  Arr1<double, 4> typed;
  typed[1] = p.PilePerimeter;
  typed[2] = p.ToeArea;
  typed[3] = 0.0;
  typed[4] = 0.0;
  StoreDimensions(typed);
  p.PileDiameter = p.SectionDim[1];
}

void OnSectionTypeChanged() {
  PileData& p = gProject.Pile;
  const int chosen = ReadPileTypeAndChosenSection();
  kit::KitDebugInteger("Radiostate = ", chosen);
  kit::KitDebugInteger("SectionType = ", p.SectionType);
  if (chosen != 0 && chosen != p.SectionType) {
    SetFieldGroup(chosen);
    p.SectionType = chosen;
    p.SectionDim = DefaultSectionDimensions(chosen, gProject.Options.UnitSystem);
    // The new section's own properties, so that a user-defined section
    // starts from the circle its defaults describe.
    ComputeSectionProperties();
    PutDimensions(chosen);
    ProposeSettlementPileLength();
    PutDimensionLabels(chosen);
  }
  p.PileDiameter = p.SectionDim[1];
}

void ProposeSettlementPileLength() {
  // A proposal the field would refuse from the user is not put there
  // either: it would be taken unjudged when the page is read.
  const double proposed = gProject.Options.PL;
  if (!WithinRule(kSettlementPileLengthRule, proposed, gProject.Options.UnitSystem)) return;
  kit::WDialogSelect(kPileInputPage);
  kit::WDialogPutDouble(kLengthField, proposed);
}

void DrawSketchOf(int sectionType) {
  switch (sectionType) {
    case kCircular:
      DrawSectionSketchCircular();
      break;
    case kRectangular:
      DrawSectionSketchRectangular();
      break;
    case kOctagonal:
      DrawSectionSketchOctagonal();
      break;
    case kHSection:
      DrawSectionSketchHSection();
      break;
    case kPipeSection:
      DrawSectionSketchPipe();
      break;
    case kUserDefinedSection:
      DrawSectionSketchUserDefined();
      break;
    default:
      break;
  }
}
