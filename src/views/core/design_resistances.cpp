/*
 * Computes the numbered design quantities for one pile under a given design code, and gives each
 * quantity's title. FamilyOf sorts a code into the family whose formulas apply, and TitlesOf picks
 * its title table; the two group the codes differently, since AASHTO and AS 2159 share formulas
 * but not titles. DesignQuantity fills every quantity of the family from the pile's shaft, base
 * and uplift resistances and the design factors on each call, then returns the one asked for.
 * DesignQuantityAtNode, DesignSummaryValues and the plot code all go through it, so nothing is
 * cached and no state is shared between calls.
 */
#include "views/core/design_resistances.h"

#include <algorithm>
#include <array>

namespace {

// How the factors apply: a factor of safety divides (working load), a
// resistance or reduction factor multiplies (AASHTO: the shaft by slot 1,
// the base by slot 3; AS 2159: the geotechnical strength reduction factor
// of slot 1 the whole strength, shaft and base), and the Eurocode 7
// variants divide each component by its partial factor times the model
// factor.
enum class Family { None, WorkingLoad, Factored, Ec7UkAnnex, Ec7 };

// An unknown code maps to None, which makes DesignQuantityCount give 0 and DesignQuantity give 0
// for every k.
Family FamilyOf(int designCode) {
  switch (designCode) {
    case kWorkingLoad:
      return Family::WorkingLoad;
    case kAashto:
    case kAs2159:
      return Family::Factored;
    case kEc7UkAnnex:
      return Family::Ec7UkAnnex;
    case kEc7Others:
    case kEc7Singapore:
    case kEc7Malaysia:
      return Family::Ec7;
    default:
      return Family::None;
  }
}

using Titles = std::array<const char*, 12>;

// Entry k - 1 holds the title of quantity k. Codes with 11 quantities end in nullptr, so asking
// them for title 12 gives an empty string.
const Titles kWorkingLoadTitles = {"Unit Side Resistance - fs",
                                   "Ultimate Total Shaft Resistance - Qs",
                                   "Ultimate Bearing Resistance - Qb",
                                   "Ultimate Total Resistance - Qult",
                                   "Combined Plot - Ultimate",
                                   "Allowable Pile Capacity - Qa1=(Qs+Qb)/Ft",
                                   "Allowable Pile Capacity - Qa2=Qs/Fs+Qb/Fb",
                                   "Allowable Pile Capacity - Qa=min(Qa1,Qa2)",
                                   "Combined Plot - Allowable",
                                   "Ultimate Uplift Resistance - Qt-ult",
                                   "Allowable Uplift Capacity - Qt-a",
                                   nullptr};

const Titles kAashtoTitles = {
    "Unit Side Resistance - qs",       "Nominal Total Side Resistance - Rsn",
    "Nominal Base Resistance - Rbn",   "Nominal Axial Resistance - Rn",
    "Combined Plot - Nominal",         "Factored Total Side Resistance",
    "Factored Base Resistance",        "Factored Axial Resistance - Rr",
    "Combined Plot - Factored",        "Nominal Uplift Resistance - Rup",
    "Factored Uplift Resistance - Rr", nullptr};

const Titles kEc7UkTitles = {"Unit Shaft Resistance - qsk",
                             "Total Characteristic Shaft Resistance - Rsk",
                             "Total Characteristic Base Resistance - Rbk",
                             "Total Characteristic Resistance - Rk",
                             "Combined Plot - Characteristic Resistance for DA1",
                             "Total Design Resistance for DA1-C1 - Rd",
                             "Total Design Resistance for DA1-C2 - Rd",
                             "Total Design Resistance for DA1 - Rd",
                             "Combined Plot of Total Design Resistance for DA1",
                             "Total Characteristic Tension Resistance - Rtk",
                             "Design Tension Resistance for DA1-C1 - Rtd",
                             "Design Tension Resistance for DA1-C2 - Rtd"};

const Titles kEc7Titles = {"Unit Shaft Resistance - qsk",
                           "Total Characteristic Shaft Resistance - Rsk",
                           "Total Characteristic Base Resistance - Rbk",
                           "Total Characteristic Resistance - Rk",
                           "Combined Plot - Characteristic Resistance for DA1",
                           "Total Design Shaft Resistance for DA1 - Rsd",
                           "Design Base Resistance for DA1 - Rbd",
                           "Total Design Resistance for DA1 - Rd",
                           "Combined Plot - Design Resistance for DA1",
                           "Total Characteristic Tension Resistance for DA1 - Rtk",
                           "Design Tension Resistance for DA1 - Rtd",
                           nullptr};

const Titles kAs2159Titles = {"Ultimate Unit Shaft Resistance - fs",
                              "Ultimate Total Shaft Resistance - Qs",
                              "Ultimate Bearing Resistance - Qb",
                              "The Design Ultimate Geotechnical Strength - Rd,ug",
                              "Combined Plot - Ultimate",
                              "Factored Total Shaft Resistance",
                              "Factored End Bearing Resistance",
                              "The Design Geotechnical Strength - Rd,g",
                              "Combined Plot - Design Strength",
                              "The Design Ultimate Geotechnical Strength in Uplift - Rd,ug",
                              "The Design Geotechnical Strength in Uplift - Rd,g",
                              nullptr};

// Same grouping as FamilyOf, except that AASHTO and AS 2159 share formulas but have tables of
// their own. An unknown code gives nullptr.
const Titles* TitlesOf(int designCode) {
  switch (designCode) {
    case kWorkingLoad:
      return &kWorkingLoadTitles;
    case kAashto:
      return &kAashtoTitles;
    case kEc7UkAnnex:
      return &kEc7UkTitles;
    case kEc7Others:
    case kEc7Singapore:
    case kEc7Malaysia:
      return &kEc7Titles;
    case kAs2159:
      return &kAs2159Titles;
    default:
      return nullptr;
  }
}

}  // namespace

// The UK annex has a twelfth quantity, the design uplift of its second combination; every other
// known code stops at 11.
int DesignQuantityCount(int designCode) {
  switch (FamilyOf(designCode)) {
    case Family::None:
      return 0;
    case Family::Ec7UkAnnex:
      return 12;
    default:
      return 11;
  }
}

// Independent of the design code: 5 and 9 are combined plots in every table.
bool IsCombinedQuantity(int k) { return k == 5 || k == 9; }

// Members come in the order shaft, base, total; k = 5 gives 2, 3, 4. Any other k leaves all three
// 0.
void CombinedQuantityMembers(int k, int& first, int& second, int& third) {
  first = second = third = 0;
  if (k == 5) {
    first = 2, second = 3, third = 4;
  } else if (k == 9) {
    first = 6, second = 7, third = 8;
  }
}

// Out-of-range nodes give an all-zero pile rather than reading past the result arrays.
PileResistances PileResistancesAtNode(const CapacityResults& results, int node) {
  if (node < 1 || node > kMaxNodes) return {};
  return {.fs = results.UnitShaftResult[node],
          .Qs = results.ShaftCapacity[node],
          .Qb = results.BaseCapacity[node],
          .Qt = results.UpliftShaftCapacity[node]};
}

double DesignQuantity(const DesignSettings& design, int k, const PileResistances& pile) {
  // Checking k against the code's own count keeps, say, k = 12 under working-load design at 0. The
  // array of 13 covers k up to 12 for every code.
  if (k < 1 || k > DesignQuantityCount(design.DesignCode) || IsCombinedQuantity(k)) return 0.0;
  const auto& rf = design.ResistanceFactor;
  const double gRd = design.ModelFactor;
  const double Qs = pile.Qs, Qb = pile.Qb, Qt = pile.Qt;
  // q[k] for every k of the code; the combined plots 5 and 9 stay 0.
  std::array<double, 13> q{};
  q[1] = pile.fs;
  switch (FamilyOf(design.DesignCode)) {
    case Family::WorkingLoad:
      q[2] = Qs, q[3] = Qb, q[4] = Qs + Qb;
      // Example: Qs = 600 and Qb = 400 with rf[4] = 2.5 give Qa1 = 400. With rf[1] = 2 and rf[3] =
      // 3, Qa2 = 300 + 133.3 = 433.3, so q[8] = 400.
      q[6] = (Qs + Qb) / rf[4];        // Qa1: one factor on the sum
      q[7] = Qs / rf[1] + Qb / rf[3];  // Qa2: each component by its own
      q[8] = std::min(q[6], q[7]);
      q[10] = Qt, q[11] = Qt / rf[2];
      break;
    case Family::Factored: {
      // AS 2159 has one factor in compression, the one its dialog shows; a
      // base factor of its own would be one the engineer never chose.
      const double baseFactor = design.DesignCode == kAs2159 ? rf[1] : rf[3];
      q[2] = Qs, q[3] = Qb, q[4] = Qs + Qb;
      // The design compression is the sum of the factored parts, not the minimum used by the
      // working-load and UK annex branches.
      q[6] = rf[1] * Qs, q[7] = baseFactor * Qb, q[8] = q[6] + q[7];
      q[10] = Qt, q[11] = rf[2] * Qt;
      break;
    }
    case Family::Ec7UkAnnex:
      // Characteristic values divide by the model factor; a design value
      // divides by the product of partial and model factor, formed first.
      q[2] = Qs / gRd, q[3] = Qb / gRd, q[4] = (Qs + Qb) / gRd;
      // Example: Qs = Qb = 700 and gRd = 1.4 give q[2] = q[3] = 500. With rf[1] = rf[3] = 1,
      // combination 1 is 1000. With rf[5] = 1.6 and rf[7] = 2.0, combination 2 is 312.5 + 250 =
      // 562.5, so q[8] = 562.5.
      q[6] = Qs / (rf[1] * gRd) + Qb / (rf[3] * gRd);  // combination 1
      q[7] = Qs / (rf[5] * gRd) + Qb / (rf[7] * gRd);  // combination 2
      q[8] = std::min(q[6], q[7]);
      q[10] = Qt / gRd, q[11] = Qt / (rf[2] * gRd), q[12] = Qt / (rf[6] * gRd);
      break;
    case Family::Ec7:
      q[2] = Qs / gRd, q[3] = Qb / gRd, q[4] = (Qs + Qb) / gRd;
      // One set of partial factors, so the design shaft and base are separate quantities and their
      // sum is the design resistance.
      q[6] = Qs / (rf[1] * gRd), q[7] = Qb / (rf[3] * gRd), q[8] = q[6] + q[7];
      q[10] = Qt / gRd, q[11] = Qt / (rf[2] * gRd);
      break;
    case Family::None:
      break;
  }
  // The guard above already excluded a k outside 1 .. count, so the index is within the array.
  return q[static_cast<std::size_t>(k)];
}

double DesignQuantityAtNode(const DesignSettings& design, const CapacityResults& results, int k,
                            int node) {
  // Returns 0 at once for a node outside the range, the same result the all-zero pile would give.
  if (node < 1 || node > kMaxNodes) return 0.0;
  return DesignQuantity(design, k, PileResistancesAtNode(results, node));
}

SummaryValues DesignSummaryValues(const DesignSettings& design, const PileResistances& pile) {
  SummaryValues v;
  // Each q(k) recomputes the whole quantity array; the summary needs at most four values.
  const auto q = [&](int k) { return DesignQuantity(design, k, pile); };
  switch (FamilyOf(design.DesignCode)) {
    case Family::WorkingLoad:
      // Both allowable capacities, never the smaller of the two.
      v.A1 = q(6), v.A2 = q(7), v.U1 = q(11), v.hasA2 = true;
      break;
    case Family::Ec7UkAnnex:
      v.A1 = q(6), v.A2 = q(7), v.U1 = q(11), v.U2 = q(12);
      v.hasA2 = v.hasU2 = true;
      break;
    case Family::Factored:
    case Family::Ec7:
      // These codes show a single compression value, the summed design resistance 8, and no second
      // uplift.
      v.A1 = q(8), v.U1 = q(11);
      break;
    case Family::None:
      break;
  }
  return v;
}

std::string DesignQuantityTitle(int designCode, int k, TitleTable table) {
  const Titles* titles = TitlesOf(designCode);
  // k is checked against 12 for every code. For codes with 11 quantities, k = 12 reaches the
  // trailing nullptr and yields an empty string.
  if (titles == nullptr || k < 1 || k > 12) return {};
  // Only title 9 of working-load design and of AS 2159 differs between the two tables.
  if (table == TitleTable::ResultsView && k == 9) {
    if (designCode == kWorkingLoad) return "Combined Plot - Allowable Pile Capacity";
    if (designCode == kAs2159) return "Combined Plot - Design Geotechnical Strength";
  }
  const char* t = (*titles)[static_cast<std::size_t>(k - 1)];
  return t ? t : std::string();
}
