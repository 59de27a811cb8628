#pragma once
// The stored results in the project's units. A run computes in SI and
// stores an English project's results in tons, lbs/ft^2 and inches; the unit
// switch converts whatever results are held, so that they always read in the
// units of the project that holds them.
#include "project/core/result_data.h"

// The extent of results a conversion touches: capacity nodes
// 1..capacityNodes, settlement nodes 1..settlementNodes, load levels
// 1..loadLevels of the load distribution (each clamped to its array).
struct ResultExtent {
  int capacityNodes = kMaxNodes;
  int settlementNodes = kMaxNodes;
  int loadLevels = kLoadLevels;
};

// Multiply the capacity profile, the load-settlement results and the load
// distribution within `extent` by the SI-to-English factor of their kind:
// stress (unit resistances, effective stress), force, settlement. The t-z
// and q-w curves are left alone.
void ConvertRunResultsToEnglish(const ResultExtent& extent, ResultDataSet& r);

// Everything the result data set holds, the t-z and q-w curves among them
// (displacements as settlements, resistances as stresses): the unit switch.
void ConvertStoredResultsToEnglish(ResultDataSet& r);
void ConvertStoredResultsToSI(ResultDataSet& r);
