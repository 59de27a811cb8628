#include "views/summary_strip.h"

#include <string>

#include "base/core/text.h"
#include "kit/dialogs.h"
#include "kit/format.h"
#include "kit/windows.h"
#include "project/core/project_data.h"
#include "project/core/result_data.h"
#include "views/core/design_resistances.h"
#include "views/views_ids.h"

namespace {

constexpr int kSummaryStripWindow = 4;
constexpr int kSummaryText = kSummaryStripText;

// A number as the strip shows it: "(F10.1)", blanks removed; a value too
// large for the field in the exponent form.
std::string F101(double v) { return Trim(kit::ShownNumber(v, "(F10.1)")); }

struct CapacityLine {
  const char* label;
  double value;
};

}  // namespace

std::string ResultsSummaryText() {
  const ProjectDataSet& p = gProject;
  const CapacityResults& cap = gResults.Capacity;
  const bool si = p.Options.UnitSystem == kUnitsSI;
  const std::string force = si ? "kN" : "tons";
  const std::string length = si ? "m" : "ft";
  const std::string settlementUnit = si ? "mm" : "inch";

  // The pile of maximum length stands at node N+1.
  const int N = p.Options.NumIncrements;
  const int last = N + 1;
  const SummaryValues v = DesignSummaryValues(p.Design, PileResistancesAtNode(cap, last));

  CapacityLine lines[4] = {};
  int count = 0;
  switch (p.Design.DesignCode) {
    case kWorkingLoad:
      lines[count++] = {"Allowable Pile Capacity - Qa1  =  ", v.A1};
      lines[count++] = {"Allowable Pile Capacity - Qa2  =  ", v.A2};
      lines[count++] = {"Allowable Uplift Capacity - Qt-a =  ", v.U1};
      break;
    case kAashto:
      lines[count++] = {"Factored Axial Resistance - Rr =  ", v.A1};
      lines[count++] = {"Factored Uplift Resistance - Rr =  ", v.U1};
      break;
    case kEc7UkAnnex:
      lines[count++] = {"Total Design Resistance for DA1-C1 - Rd =  ", v.A1};
      lines[count++] = {"Total Design Resistance for DA1-C2 - Rd =  ", v.A2};
      lines[count++] = {"Design Tension Resistance for DA1-C1 - Rtd =  ", v.U1};
      lines[count++] = {"Design Tension Resistance for DA1-C2 - Rtd =  ", v.U2};
      break;
    case kEc7Others:
    case kEc7Singapore:
    case kEc7Malaysia:
      lines[count++] = {"Total Design Resistance for DA1 - Rd =  ", v.A1};
      lines[count++] = {"Design Tension Resistance for DA1 - Rtd =  ", v.U1};
      break;
    case kAs2159:
      lines[count++] = {"The Design Geotechnical Strength - Rd,g =  ", v.A1};
      lines[count++] = {"The Design Geotechnical Strength in Uplift - Rd,g =  ", v.U1};
      break;
    default:
      break;
  }

  const std::string pl = F101(p.Options.PL);
  std::string text;
  for (int i = 0; i < count; ++i) {
    if (!text.empty()) text += "\r\n";
    text += lines[i].label + F101(lines[i].value) + "  " + force +
            "  for the maximum pile length of " + pl + "  " + length;
  }

  if (cap.ResultsValid == 1) {
    const SettlementResults& set = gResults.Settlement;
    // Settlements are held in metres (shown in mm) or in inches.
    const double s = si ? set.TopSettlement * 1000.0 : set.TopSettlement;
    const bool aashto = p.Design.DesignCode == kAashto;
    if (!text.empty()) text += "\r\n";
    // Results are shown only while they belong to the input, so the head
    // load they were computed for is the input's, formed by the run's own
    // rule; a downdrag that is part of it is named.
    const HeadLoads head = HeadLoadsOf(p);
    text += std::string(aashto ? "Pile top settlement = " : "Pile top settlement =  ") + F101(s) +
            "  " + settlementUnit +
            (aashto ? " for the pile length of " : "  for the pile length of ") +
            F101(p.Pile.SettlementPileLength) + "  " + length + " under the axial load of " +
            F101(head.axial) + "  " + force;
    if (head.downdrag != 0.0) text += " and the downdrag of " + F101(head.downdrag) + "  " + force;
  }
  return text;
}

void WriteResultsSummary() {
  kit::KitSelectWindow(kSummaryStripWindow);
  kit::WDialogSelect(kSummaryStripDialog);
  kit::WDialogPutString(kSummaryText,
                        gResults.Capacity.ResultsShown == 1 ? ResultsSummaryText() : std::string());
}
