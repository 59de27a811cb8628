// The bending stiffness of the lateral pile: the mode on dialog 134
// "Advanced Bending Stiffness Option" and up to ten segments on dialog 137
// "Bending Stiffness Input", with a sketch of the segments along the pile.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "base/core/edit_descriptor.h"
#include "base/core/text.h"
#include "base/view_state.h"
#include "kit/dialogs.h"
#include "kit/graphics.h"
#include "lateral/core/pages/input_pages.h"
#include "lateral/lateral_ids.h"
#include "lateral/lateral_services.h"
#include "lateral/pages/page_fields.h"
#include "project/core/project_data.h"
#include "project/core/section_properties.h"
#include "project/core/value_rules.h"
#include "results/plot_frame.h"

using namespace lateral_page_ids;
using namespace lateral_pages;

namespace {

// The segment whose values the fields of 137 show; 0 when none. A change of
// the list's selection stores these fields before it shows another segment.
int gShownSegment = 0;

// Mode 1 means nonlinear, with a moment capacity per segment; any other value is treated as linear
// stiffness.
bool NonLinear() { return gProject.Pile.BendingStiffnessMode == 1; }

// Lists segments 1 to n as two-place numbers and selects entry `selected`.
// FillBendingStiffnessDialog passes 0 when no segment is in use.
void FillSegmentEntries(int selected) {
  const int n = SegmentsInUse(gProject.Pile);
  std::vector<std::string> entries;
  for (int k = 1; k <= n; ++k) entries.push_back(IntegerText(k, "(I2)"));
  kit::WDialogPutMenu(kSegmentList, entries, n, selected);
}

// Keeps what the fields show for the shown segment.
void StoreShownSegment() {
  // Does nothing unless page 137 is loaded. It reads the length and whichever value field the mode
  // shows into segment gShownSegment, so gShownSegment must still name the segment the fields were
  // filled from.
  if (!SelectLoadedPage(kStiffnessInputDialog)) return;
  const FieldNumber stiffness =
      FieldDouble(NonLinear() ? kPlasticMomentField : kElasticStiffnessField);
  StoreSegmentFields(gShownSegment, FieldDouble(kSegmentLengthField), stiffness, gProject.Pile,
                     gProject.Options);
}

// Position 2 means nonlinear: its segments button is shown and the linear one hidden. Any other
// position gives the linear layout, and the matching radio button is set either way.
void SetModeFields(int nonLinearPosition) {
  const bool nonLinear = nonLinearPosition == 2;
  kit::WDialogFieldState(kAdvancedStiffnessRadio, kit::kEnabled);
  kit::WDialogFieldState(kNonLinearStiffnessRadio, kit::kEnabled);
  kit::WDialogFieldState(kNonLinearSegmentsButton, nonLinear ? kit::kEnabled : kit::kHidden);
  kit::WDialogFieldState(kLinearSegmentsButton, nonLinear ? kit::kHidden : kit::kEnabled);
  kit::WDialogPutRadioButton(nonLinear ? kNonLinearStiffnessRadio : kAdvancedStiffnessRadio);
}

// Segment colours, from the pile head down.
constexpr int kSegmentColours[10][3] = {
    {97, 245, 139},  {30, 228, 246}, {242, 187, 100}, {170, 170, 255}, {244, 112, 72},
    {203, 203, 152}, {141, 90, 237}, {252, 90, 241},  {248, 238, 48},  {212, 212, 212}};
// Letters 0.11 of the field tall overran the sketch and each other; these
// keep every segment's three lines readable beside it.
const PlotFont kSketchFont{100, 0, 0.016, 0.024, "Arial"};

// A unit as the sketch writes it after a number: "ft", "kN.m^2".
std::string UnitWord(UnitFamily family) {
  // Strips one pair of enclosing brackets, so "(ft)" becomes "ft". A text without both brackets is
  // kept as it is.
  std::string unit = UnitText(family, gProject.Options.UnitSystem);
  if (unit.size() >= 2 && unit.front() == '(' && unit.back() == ')')
    unit = unit.substr(1, unit.size() - 2);
  return unit;
}

std::string LengthText(double length) {
  // A length of 12.5 is shown as "12.5" followed by the length unit word.
  return Trim(ShownNumber(length, "(F6.1)")) + " " + UnitWord(kSegmentLengthRule.family);
}

// The family of the value a segment holds in the present mode.
UnitFamily SegmentValueFamily() {
  return SegmentValueRule(gProject.Pile.BendingStiffnessMode).family;
}

}  // namespace

// --- 134 ---------------------------------------------------------------------

void ShowBendingStiffnessOption() {
  // The state is set before the dialog loads, so the close row for kStateAdvancedStiffness handles
  // its close box.
  gView.ActiveDialogState = kStateAdvancedStiffness;
  kit::WDialogLoad(kAdvancedStiffnessDialog);
  kit::WDialogSelect(kAdvancedStiffnessDialog);
  SetModeFields(NonLinear() ? 2 : 1);
  ShowCurrentSemiModeless();
}

void ReadBendingStiffnessOption() {
  if (!SelectLoadedPage(kAdvancedStiffnessDialog)) return;
  // Radio position 1 stores mode 0 (linear) and any other position stores mode 1.
  gProject.Pile.BendingStiffnessMode = RadioPosition(kAdvancedStiffnessRadio) == 1 ? 0 : 1;
}

void OnBendingStiffnessModeChanged() {
  if (!SelectLoadedPage(kAdvancedStiffnessDialog)) return;
  const int position = RadioPosition(kAdvancedStiffnessRadio);
  // Positions other than 1 or 2 leave both the mode and the fields as they are.
  if (position != 1 && position != 2) return;
  gProject.Pile.BendingStiffnessMode = position == 1 ? 0 : 1;
  SetModeFields(position);
  if (position == 1) {
    // Linear again: every segment takes the stiffness of the pile section,
    // the modulus times the second moment in the project's units, which is
    // the unit the segments are held in.
    PileData& pile = gProject.Pile;
    // The section's perimeter, gross area and second moment are recomputed from its type and four
    // dimensions and replace the stored pile values. Each of the kMaxSegments segments, used or
    // not, then takes PileModulus times SecondMoment. A modulus of 200 with a second moment of 0.5
    // gives 100 for each segment.
    const SectionProps props = SectionProperties(
        pile.SectionType, pile.SectionDim[1], pile.SectionDim[2], pile.SectionDim[3],
        pile.SectionDim[4], SectionProps{pile.PilePerimeter, pile.ToeArea, 0.0, pile.SecondMoment});
    pile.PilePerimeter = props.perimeter;
    pile.ToeArea = props.grossArea;
    pile.SecondMoment = props.secondMoment;
    for (int k = 1; k <= kMaxSegments; ++k) {
      pile.SegmentEI[k] = gProject.Options.PileModulus * pile.SecondMoment;
    }
  }
}

// --- 137 ---------------------------------------------------------------------

void ShowBendingStiffnessInput() {
  // This state names page 137 for the close row, and that row sets the state back to 134 when the
  // page closes.
  gView.ActiveDialogState = kStateStiffnessInput;
  kit::WDialogLoad(kStiffnessInputDialog);
  // The page is filled after it is loaded and before it is selected and shown.
  // FillBendingStiffnessDialog selects the page itself.
  FillBendingStiffnessDialog();
  kit::WDialogSelect(kStiffnessInputDialog);
  ShowCurrentSemiModeless();
}

void FillBendingStiffnessDialog() {
  if (!SelectLoadedPage(kStiffnessInputDialog)) return;
  // Entry 1 is selected when any segment exists, and segment 1 is asked for either way. With none
  // in use, ShowBendingStiffnessFields finds 1 out of range, sets gShownSegment to 0 and writes no
  // values.
  FillSegmentEntries(SegmentsInUse(gProject.Pile) > 0 ? 1 : 0);
  ShowBendingStiffnessFields(1);
}

void ReadBendingStiffnessDialog() {
  if (!SelectLoadedPage(kStiffnessInputDialog)) return;
  // The list's current selection becomes the shown segment before storing. The close therefore
  // writes the fields into whichever segment is selected.
  int k = 0;
  kit::WDialogGetMenu(kSegmentList, k);
  gShownSegment = k;
  StoreShownSegment();
}

void ShowBendingStiffnessFields(int segment) {
  if (!SelectLoadedPage(kStiffnessInputDialog)) return;
  const int n = SegmentsInUse(gProject.Pile);
  // Delete needs at least two segments, so the last one cannot be removed here. Add stops at
  // kMaxSegments.
  kit::WDialogFieldState(kDeleteSegmentButton, n < 2 ? kit::kDisabled : kit::kEnabled);
  kit::WDialogFieldState(kAddSegmentButton, n < kMaxSegments ? kit::kEnabled : kit::kDisabled);
  // A segment outside 1 to n (for example 4 with 3 in use) sets gShownSegment to 0. In that case
  // only units, headings and field states are written, not values.
  const bool shown = segment >= 1 && segment <= n;
  gShownSegment = shown ? segment : 0;
  const PileData& pile = gProject.Pile;
  const int units = gProject.Options.UnitSystem;
  kit::WDialogPutString(kSegmentLengthUnit, UnitText(kSegmentLengthRule.family, units));
  if (shown) kit::WDialogPutDouble(kSegmentLengthField, pile.SegmentLength[segment], "(F5.2)");
  // In nonlinear mode the elastic field, its unit and the default button are hidden, and the
  // plastic-moment field and unit are enabled. The sections button and radio stay disabled, and
  // SegmentEI is shown as the moment capacity.
  if (NonLinear()) {
    kit::WDialogPutString(kStiffnessHeading, "Nonlinear Bending Stiffness");
    for (int field : {kElasticStiffnessField, kElasticStiffnessUnit, kDefaultStiffnessButton}) {
      kit::WDialogFieldState(field, kit::kHidden);
    }
    kit::WDialogFieldState(kPlasticMomentRadio, kit::kEnabled);
    kit::WDialogFieldState(kDefineSectionsButton, kit::kDisabled);
    kit::WDialogFieldState(kStructureSectionsRadio, kit::kDisabled);
    kit::WDialogFieldState(kPlasticMomentField, kit::kEnabled);
    kit::WDialogFieldState(kPlasticMomentUnit, kit::kEnabled);
    kit::WDialogPutString(kPlasticMomentUnit, UnitText(SegmentValueFamily(), units));
    if (shown) kit::WDialogPutDouble(kPlasticMomentField, pile.SegmentEI[segment], "(F12.2)");
  } else {
    kit::WDialogPutString(kStiffnessHeading, "Elastic Bending Stiffness");
    for (int field : {kElasticStiffnessField, kElasticStiffnessUnit, kDefaultStiffnessButton}) {
      kit::WDialogFieldState(field, kit::kEnabled);
    }
    kit::WDialogPutString(kElasticStiffnessUnit, UnitText(SegmentValueFamily(), units));
    for (int field : {kPlasticMomentRadio, kPlasticMomentField, kPlasticMomentUnit,
                      kDefineSectionsButton, kStructureSectionsRadio}) {
      kit::WDialogFieldState(field, kit::kHidden);
    }
    if (shown) kit::WDialogPutDouble(kElasticStiffnessField, pile.SegmentEI[segment], "(F12.2)");
  }
  // The sketch is redrawn with this segment highlighted; a segment out of range highlights none.
  PlotBendingStiffness(segment);
}

void OnSegmentChosen() {
  if (!SelectLoadedPage(kStiffnessInputDialog)) return;
  // The old segment's fields are stored before the new selection is read, the order gShownSegment
  // relies on. A selection below 1 changes nothing shown.
  StoreShownSegment();
  int k = 0;
  kit::WDialogGetMenu(kSegmentList, k);
  if (k >= 1) ShowBendingStiffnessFields(k);
}

void AddPileSegment() {
  if (!SelectLoadedPage(kStiffnessInputDialog)) return;
  StoreShownSegment();
  // AppendSegment returns the new segment's number, or 0 when none is added. On 0 the list and
  // fields stay as they were.
  const int added = AppendSegment(gProject.Pile);
  if (added == 0) return;
  FillSegmentEntries(added);
  ShowBendingStiffnessFields(added);
}

void DeletePileSegment(int segment) {
  if (!SelectLoadedPage(kStiffnessInputDialog)) return;
  StoreShownSegment();
  // DeleteSegment returns the segment to show next, or 0 when nothing was deleted, which leaves
  // the page unchanged.
  const int next = DeleteSegment(segment, gProject.Pile);
  if (next == 0) return;
  FillSegmentEntries(next);
  ShowBendingStiffnessFields(next);
}

void DeleteSelectedSegment() {
  if (!SelectLoadedPage(kStiffnessInputDialog)) return;
  int k = 0;
  // Deletes the list entry now selected, not gShownSegment.
  kit::WDialogGetMenu(kSegmentList, k);
  DeletePileSegment(k);
}

void PutDefaultStiffness() {
  if (!SelectLoadedPage(kStiffnessInputDialog)) return;
  const double ei = DefaultSegmentStiffness(gProject.Options, gProject.Pile);
  // Only a finite, non-negative default is written, and only to the field. The project changes
  // when the fields are next stored.
  if (std::isfinite(ei) && ei >= 0) kit::WDialogPutDouble(kElasticStiffnessField, ei, "(F12.2)");
}

void PlotBendingStiffness(int segment) {
  if (!SelectLoadedPage(kStiffnessInputDialog)) return;
  SelectPlotField(kStiffnessInputDialog, kSegmentSketch);
  const PileData& pile = gProject.Pile;
  const int n = SegmentsInUse(pile);
  double total = 0;
  for (int i = 1; i <= n; ++i) total += pile.SegmentLength[i];
  // With no segments, or a total length that is zero, negative or not finite, a note is drawn
  // instead of the sketch, which also avoids dividing by a zero length.
  if (n == 0 || !std::isfinite(total) || !(total > 0)) {
    DrawEmptyPlot({false,
                   false,
                   {{n == 0 ? "No pile segments yet: Add one." : "The segments have no length.",
                     0.5, 0.5, PlotFont{100, 0, 0.035, 0.04, "Arial"}}}});
    return;
  }
  // The pile spans y from 10 down to -10, so scale maps the total length onto 20 units. Segments
  // of 4 and 6 give a scale of 2: the first runs from 10 to 2, the second from 2 to -10.
  const float scale = static_cast<float>(20 / total);
  // The coordinate range is widened so the drawing, within x of plus or minus 5 and y of plus or
  // minus 10, fills 90% of the width and 95% of the height.
  const float xr = 5 / 0.9f, yr = 10 / 0.95f;
  kit::IGrArea(0, 0, 1, 1);
  kit::IGrUnits(-xr, -yr, xr, yr);
  kit::KitColourMode(8);
  kit::KitDefineColour(0, kit::KitRgb(240, 240, 240));
  kit::KitClearArea();
  kit::IGrColourN(kPlotFrameColour);
  kit::KitLineThickness(1);
  kit::KitLineType(0);
  kit::KitFillStyle(0);
  kit::IGrRectangle(-xr, -yr, xr, yr);

  float above = 0;
  float yTop = 10, yBottom = 10;
  for (int i = 1; i <= n; ++i) {
    // Each top after the first is (total / 2 - length above) times scale, which equals 10 minus
    // the scaled length above. In the example above, segment 2 starts at (5 - 4) × 2 = 2.
    yTop = i == 1 ? 10.0f : static_cast<float>((total / 2 - above) * scale);
    const float hs = static_cast<float>(pile.SegmentLength[i]) * scale;
    yBottom = yTop - hs;
    const float ym = (yTop + yBottom) / 2;
    above += static_cast<float>(pile.SegmentLength[i]);

    const int* c = kSegmentColours[i - 1];
    kit::KitColourMode(24);
    kit::IGrColourN(kit::KitRgb(c[0], c[1], c[2]));
    // The segment passed in gets a fill style of its own, so the one in the fields stands out.
    if (i == segment) {
      kit::KitFillStyle(3, 5, 1);
    } else {
      kit::KitFillStyle(4);
    }
    kit::IGrRectangle(-0.4, yTop, 0.4, yBottom);

    kit::KitColourMode(8);
    kit::KitLineType(0);
    kit::KitLineThickness(1);
    kit::IGrColourN(kPlotFrameColour);
    kit::KitMoveTo(-0.4, yTop);
    kit::KitLineBy(0.8, 0);
    kit::KitLineBy(0, -hs);
    kit::KitLineBy(-0.8, 0);
    kit::KitLineBy(0, hs);

    // A dimension line at x = 1.5 with end ticks and dots marks the segment, and its length is
    // written upright beside it.
    kit::KitLine(1.5, yTop, 1.5, yBottom);
    kit::KitLine(1.0, yTop, 2.0, yTop);
    kit::KitLine(1.0, yBottom, 2.0, yBottom);
    kit::KitFillStyle(4);
    kit::IGrCircle(1.5, yTop, 0.04);
    kit::IGrCircle(1.5, yBottom, 0.04);

    UsePlotFont(kSketchFont);
    kit::KitTextAttributes(1, 90.0);
    kit::KitDrawText(1.0, ym, LengthText(pile.SegmentLength[i]));
    kit::KitTextAttributes(0, 0.0);
    const std::string text = "No " + TrimRight(IntegerText(i, "(I2)")) + "\r" +
                             (NonLinear() ? "Moment Capacity" : "Bending Stiffness") + "\r" +
                             Trim(ShownNumber(pile.SegmentEI[i], "(F10.1)")) + " " +
                             UnitText(SegmentValueFamily(), gProject.Options.UnitSystem);
    // The segment number, the name of its value and the value with its unit are fitted between x 2
    // and 5, inside the segment's height.
    kit::KitTextBetween(2.0, ym - 0.45 * hs, 5.0, ym + 0.35 * hs, text, 1.0, 2);
  }

  kit::KitLineType(0);
  kit::KitLineThickness(1);
  kit::IGrColourN(kPlotFrameColour);
  // The overall dimension runs from 10 down to 10 minus total × scale, which is -10, and the pile
  // length is written beside it.
  const float bottom = 10 - static_cast<float>(total) * scale;
  kit::KitLine(-2.0, 10, -2.0, bottom);
  kit::KitLine(-2.5, 10, -1.5, 10);
  kit::KitLine(-2.5, bottom, -1.5, bottom);
  kit::KitFillStyle(4);
  kit::IGrCircle(-2.0, 10, 0.05);
  kit::IGrCircle(-2.0, bottom, 0.05);
  UsePlotFont(kSketchFont);
  kit::KitTextAttributes(1, 90.0);
  kit::KitDrawText(-2.5, 0.0, "Pile Length,L=" + LengthText(total));
  kit::KitTextAttributes(1, 0.0);
  kit::KitFillStyle(0);
}
