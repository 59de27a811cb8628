#pragma once
// What the lateral input pages store, apart from their dialogs: the page
// readers hand over what the fields hold (nothing where a field is empty or
// holds no number) and these rules decide what the project and the lateral
// input keep. No rule leaves a count outside its array, a node outside the
// pile, or a value that is not a finite number.
#include <optional>
#include <vector>

#include "lateral/core/lateral_input.h"
#include "project/core/project_data.h"

// A number read from a field or cell; nothing when it was empty or held no
// finite number, so that the stored value stays.
using FieldNumber = std::optional<double>;

// Nodes 1..n+1 of a pile of n = NumIncrements elements (n taken within
// 1..300).
int LateralNodeCount(int numIncrements);
// Depth of node k below the pile head: (k - 1) * PL / n.
double LateralNodeDepth(int node, double pileLength, int numIncrements);

// --- cyclic load ---------------------------------------------------------
// Position 1 ("Static load") stores a static load with no cycles; any other
// position a cyclic load with the typed cycle count, or the stored one when
// the field is empty; a cyclic load always has at least two cycles.
void StoreCyclicChoice(int position, std::optional<int> cycles, LateralInput& lat);

// --- distributed loads ----------------------------------------------------
// One row of the table as its grid shows it; node 0 when its node cell has
// no option chosen.
struct DistributedLoadRow {
  int node = 0;
  FieldNumber shear;
  FieldNumber moment;
  FieldNumber displacement;
};

// Rows 1..count of the table that name a node of the pile: the count taken
// within 0..50 and the pile's nodes.
int DistributedRowsInUse(const LateralInput& lat, int nodeCount);
// No distributed load: all value slots zero, one row at node 1.
void ClearDistributedLoadTable(LateralInput& lat);
// The grid's rows back into the table, in node order (rows naming the same
// node keep their order, so the later one's values stand). A row without a
// node of the pile is dropped, and the count becomes the number of rows
// kept. Each row's numbers go to its node's slots; an empty cell keeps what
// the slot held. The displacement column is read only when asked.
void StoreDistributedLoadRows(std::vector<DistributedLoadRow> rows, int nodeCount,
                              bool withDisplacement, LateralInput& lat);
// Position 1 ("No Distributed Loads") clears the table; any other position
// keeps manual loads and reads the rows (displacements included).
void StoreDistributedChoice(int position, const std::vector<DistributedLoadRow>& rows,
                            int nodeCount, LateralInput& lat);

// Appending a row: the next node after the last row's (node 1 for an empty
// table, at most the toe node), with the values of the last row's node.
// Nothing happens once the table holds 50 rows or one row per node.
// Returns whether a row was added.
bool AppendDistributedLoadRow(LateralInput& lat, int nodeCount);
// Deleting row r (1-based) of at least two rows; the rows below move up and
// keep their nodes. The deleted row's node slots are cleared when no row
// names that node any more. Returns whether a row was deleted.
bool DeleteDistributedLoadRowAt(LateralInput& lat, int row, int nodeCount);

// --- group effects --------------------------------------------------------
// Position 1 ("No Group Effects") keeps the p-multipliers as they are; any
// other position takes the multiplier of layer i from multipliers[i-1] for
// the layers of the table, where it is a number of 0 or more.
void StoreGroupChoice(int position, const std::vector<FieldNumber>& multipliers,
                      SoilLayerTable& soil, LateralInput& lat);

// --- bending stiffness ------------------------------------------------------
// Segments in use, taken within 0..10.
int SegmentsInUse(const PileData& pile);
// The fields of segment k (1..segments in use) back into the pile: an empty
// field keeps the stored value, and so does one outside its rule (the
// length's, and the stiffness's or plastic moment's of the pile's mode, in
// the project's units). The pile
// length becomes the sum of the segment lengths when that sum is a length
// above zero. Returns false (and changes nothing) without such a segment.
bool StoreSegmentFields(int segment, FieldNumber length, FieldNumber stiffness, PileData& pile,
                        AnalysisOptions& options);
// Appends a segment with the last one's length and stiffness (zero for the
// first); nothing at 10 segments. Returns the new segment's number, or 0.
int AppendSegment(PileData& pile);
// Deletes segment k of at least two: the segments below move up (the last
// slot keeps its old values), or the last segment's slot is cleared.
// Returns the segment to show next, or 0 when nothing was deleted.
int DeleteSegment(int segment, PileData& pile);
// The elastic bending stiffness of the whole pile: its modulus times the
// second moment of its section.
double DefaultSegmentStiffness(const AnalysisOptions& options, const PileData& pile);
