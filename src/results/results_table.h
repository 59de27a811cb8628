#pragma once
// The results table of the Analysis Results dialog: one row per pile length
// of the capacity analysis, one column per quantity of the design code.
// The values come from the one routine that derives design quantities for
// every consumer, so the table always agrees with the plots and the strip.
#include <string>

#include "project/core/project_data.h"
#include "views/core/design_resistances.h"

// Columns of the table for a design code: 11 for the EC7 UK annex (its
// second tension combination), 10 for every other code.
int ResultsTableColumnCount(int designCode);

// Heading of column c (1 .. count): the pile length, then each quantity's
// short label followed by its unit in the project's unit system.
std::string ResultsTableHeading(int designCode, int column, int unitSystem);

// Value of column c for one pile: `length` the pile length and `pile` its
// resistances, all in the project's units. A column the code does not have
// gives 0.
double ResultsTableValue(const DesignSettings& design, int column, double length,
                         const PileResistances& pile);
