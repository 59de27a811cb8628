#pragma once
// Design quantities of the seven design codes, derived from the ultimate
// capacities and the project's design factors whenever something shows them.
// Nothing here is stored: every caller (summary strip, results view, plots,
// tables) evaluates with the factors current at the moment it draws.
//
// Quantities are numbered k = 1 .. 11 (EC7 UK annex DA1: 1 .. 12), in the
// order of the results combo:
//   1 unit shaft resistance      2 shaft    3 base    4 total (ultimate or
//   characteristic)              5 combined plot of 2, 3, 4
//   6, 7, 8 design compression   9 combined plot of 6, 7, 8
//   10 ultimate / characteristic uplift   11 design uplift
//   12 (UK annex only) design uplift of combination 2
#include <string>

#include "project/core/project_data.h"
#include "project/core/result_data.h"

// Number of quantities of a design code: 12 for the EC7 UK annex, 11 for the
// other codes, 0 for an unknown code.
int DesignQuantityCount(int designCode);

// Whether quantity k is a combined plot (5 and 9), and its three members.
bool IsCombinedQuantity(int k);
void CombinedQuantityMembers(int k, int& first, int& second, int& third);

// The ultimate resistances of one pile, in the project's units. A
// compression quantity (2 to 9) is made of the pile pushed in, an uplift or
// tension quantity (10 to 12) of the pile pulled out, whatever the loading
// type of the run: the shaft laws of some methods differ between the two.
struct PileResistances {
  double fs = 0;  // unit shaft resistance (quantity 1)
  double Qs = 0;  // shaft resistance in compression
  double Qb = 0;  // base resistance
  double Qt = 0;  // shaft resistance in uplift
};

// The resistances of the pile whose toe stands at capacity node `node`
// (1 .. 301; all 0 outside), fs being the stored unit shaft resistance of
// the same index (see DesignQuantityAtNode).
PileResistances PileResistancesAtNode(const CapacityResults& results, int node);

// Quantity k of the design code in `design` for one pile. A combined
// quantity, an undefined k or an unknown code gives 0. Factors of zero
// divide to an infinite value, as the arithmetic gives it; callers format
// or scale whatever comes.
double DesignQuantity(const DesignSettings& design, int k, const PileResistances& pile);

// Quantity k at capacity node `node` of the results (1 .. 301; 0 outside).
// Quantity 1 is the stored unit shaft resistance of the same index, which
// belongs to settlement node `node`: whatever shows it beside the capacities
// takes it by depth instead (views/core/unit_shaft_depths.h).
double DesignQuantityAtNode(const DesignSettings& design, const CapacityResults& results, int k,
                            int node);

// The values of the results summary for one pile: compression values A1,
// A2 and uplift values U1, U2, each with a flag saying whether the code
// shows it.
struct SummaryValues {
  double A1 = 0, A2 = 0, U1 = 0, U2 = 0;
  bool hasA2 = false, hasU2 = false;
};
SummaryValues DesignSummaryValues(const DesignSettings& design, const PileResistances& pile);

// Title of quantity k with its symbol. The display options fill the plot
// titles from the first table; the results view from the second, which
// differs only in title 9 of working-load design and of AS 2159.
enum class TitleTable { DisplayOptions, ResultsView };
std::string DesignQuantityTitle(int designCode, int k,
                                TitleTable table = TitleTable::DisplayOptions);
