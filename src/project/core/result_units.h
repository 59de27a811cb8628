#pragma once
// The stored results in the project's units. A run computes in SI and
// stores an English project's results in tons, lbs/ft^2 and inches; the unit
// switch converts whatever results are held, so that they always read in the
// units of the project that holds them.
#include <cstdint>
#include <vector>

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

// The stored results through a unit switch there and back: as for the input
// (UnitSwitchMemory, input_difference.h), the factors alone would not give
// them back (12.75 becomes 12.750000000000002), and a saved file would
// differ from the one it started from. The memory keeps, for each stored
// result, the value it held before the last switch and the bits that switch
// made of it; the next switch takes a value back where it still holds those
// bits and converts the rest. Results that the switch did not make (a run,
// an opened or new project, results let go) are no switch's: whatever
// replaces them forgets the memory (Forget) before it can act.
class ResultUnitSwitchMemory {
 public:
  // Converts every stored result from the other system into `target`
  // units (ConvertStoredResultsToEnglish / ToSI), taking back what the last
  // switch made, and remembers this switch in its place.
  void Switch(ResultDataSet& r, int target);
  void Forget();

 private:
  std::vector<double> before_;       // each result before the last switch
  std::vector<std::uint64_t> made_;  // the bits that switch made of it
  int units_ = 0;                    // the system that switch made; 0: none
};
