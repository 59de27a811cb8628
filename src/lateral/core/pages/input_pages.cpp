/*
 * Stores what the lateral input pages enter into the lateral input and the project data. Each
 * store writes a value only when it is present and finite, and within its rule where one applies;
 * otherwise the stored value stays. The distributed-load table keeps an ordered list of node
 * numbers beside columns indexed by node, so adding, deleting and storing rows keep the list and
 * the columns in step. Segment edits reset the pile length to the total of the segment lengths
 * whenever that total is positive.
 */
#include "lateral/core/pages/input_pages.h"

#include <algorithm>
#include <cmath>

#include "project/core/section_properties.h"
#include "project/core/value_rules.h"

namespace {

constexpr int kFewestCycles = 2;

// An absent field, or one holding an infinity or NaN, is never written.
bool Usable(const FieldNumber& v) { return v.has_value() && std::isfinite(*v); }
bool UsableNonNegative(const FieldNumber& v) { return Usable(v) && *v >= 0; }

}  // namespace

int LateralNodeCount(int numIncrements) {
  // For example, 0 increments give 2 nodes and 500 increments give 301 nodes.
  return std::clamp(numIncrements, 1, kMaxLateralNodes - 1) + 1;
}

double LateralNodeDepth(int node, double pileLength, int numIncrements) {
  const int n = LateralNodeCount(numIncrements) - 1;
  return NodeDepthBelowHead(node, pileLength, n);
}

void StoreCyclicChoice(int position, std::optional<int> cycles, LateralInput& lat) {
  if (position == 1) {
    lat.LoadTypeOption = kOptionDefault;
    // The static choice stores a count of 0, which the table choice raises back to at least 2.
    lat.CyclicLoadCount = 0;
    return;
  }
  lat.LoadTypeOption = kOptionTable;
  // Without a typed count, the previously stored count is kept before the floor is applied.
  if (cycles.has_value()) lat.CyclicLoadCount = *cycles;
  // The cyclic p-y curves take the logarithm of the count.
  lat.CyclicLoadCount = std::max(lat.CyclicLoadCount, kFewestCycles);
}

int DistributedRowsInUse(const LateralInput& lat, int nodeCount) {
  // For example, a count of 80 on a 20-node pile gives 20 rows in use.
  return std::clamp(lat.DistributedLoadCount, 0, std::min(kMaxDistributedLoadRows, nodeCount));
}

void ClearDistributedLoadTable(LateralInput& lat) {
  lat.DistributedShear.fill(0);
  lat.DistributedMoment.fill(0);
  lat.DistributedDisplacement.fill(0);
  lat.DistributedLoadCount = 1;
  lat.DistributedLoadNode[1] = 1;
}

void StoreDistributedLoadRows(std::vector<DistributedLoadRow> rows, int nodeCount,
                              bool withDisplacement, LateralInput& lat) {
  // Rows naming nodes outside the pile are dropped before the count is taken.
  std::erase_if(rows,
                [&](const DistributedLoadRow& r) { return r.node < 1 || r.node > nodeCount; });
  // The stable sort keeps rows for the same node in entry order, so the later one's values win.
  std::stable_sort(
      rows.begin(), rows.end(),
      [](const DistributedLoadRow& a, const DistributedLoadRow& b) { return a.node < b.node; });
  // Truncation comes after sorting, so the 50 lowest node numbers are the ones kept.
  if (rows.size() > static_cast<std::size_t>(kMaxDistributedLoadRows)) {
    rows.resize(static_cast<std::size_t>(kMaxDistributedLoadRows));
  }
  lat.DistributedLoadCount = static_cast<int>(rows.size());
  int i = 0;
  for (const DistributedLoadRow& r : rows) {
    lat.DistributedLoadNode[++i] = r.node;
    if (Usable(r.shear)) lat.DistributedShear[r.node] = *r.shear;
    if (Usable(r.moment)) lat.DistributedMoment[r.node] = *r.moment;
    if (withDisplacement && Usable(r.displacement)) {
      lat.DistributedDisplacement[r.node] = *r.displacement;
    }
  }
}

void StoreDistributedChoice(int position, const std::vector<DistributedLoadRow>& rows,
                            int nodeCount, LateralInput& lat) {
  if (position == 1) {
    lat.DistributedLoadOption = kOptionDefault;
    ClearDistributedLoadTable(lat);
    return;
  }
  lat.DistributedLoadOption = kOptionTable;
  StoreDistributedLoadRows(rows, nodeCount, true, lat);
}

bool AppendDistributedLoadRow(LateralInput& lat, int nodeCount) {
  const int count = DistributedRowsInUse(lat, nodeCount);
  // The table is full at 50 rows, or once there are as many rows as nodes.
  if (count >= kMaxDistributedLoadRows || count >= nodeCount) return false;
  int last = count > 0 ? lat.DistributedLoadNode[count] : 0;
  if (last < 1 || last > nodeCount) last = 0;
  // The new row names the node after the last row's; for example, a last row at node 5 on a
  // 10-node pile adds node 6 with node 5's values. At the last node, the added row repeats it and
  // nothing is copied.
  const int node = std::min(last + 1, nodeCount);
  lat.DistributedLoadCount = count + 1;
  lat.DistributedLoadNode[count + 1] = node;
  if (last >= 1 && node != last) {
    lat.DistributedShear[node] = lat.DistributedShear[last];
    lat.DistributedMoment[node] = lat.DistributedMoment[last];
    lat.DistributedDisplacement[node] = lat.DistributedDisplacement[last];
  }
  return true;
}

bool DeleteDistributedLoadRowAt(LateralInput& lat, int row, int nodeCount) {
  const int count = DistributedRowsInUse(lat, nodeCount);
  // At least one row always remains.
  if (count < 2 || row < 1 || row > count) return false;
  const int node = lat.DistributedLoadNode[row];
  for (int i = row; i < count; ++i) lat.DistributedLoadNode[i] = lat.DistributedLoadNode[i + 1];
  lat.DistributedLoadCount = count - 1;
  bool named = false;
  // A duplicate row may still name the deleted row's node, and then its loads stay.
  for (int i = 1; i <= count - 1; ++i) named = named || lat.DistributedLoadNode[i] == node;
  if (!named && node >= 1 && node <= kMaxLateralNodes) {
    // A node no row names carries no load, also in the diagram's scale.
    lat.DistributedShear[node] = 0;
    lat.DistributedMoment[node] = 0;
    lat.DistributedDisplacement[node] = 0;
  }
  return true;
}

void StoreGroupChoice(int position, const std::vector<FieldNumber>& multipliers,
                      SoilLayerTable& soil, LateralInput& lat) {
  if (position == 1) {
    lat.GroupEffectOption = kOptionDefault;
    return;
  }
  lat.GroupEffectOption = kOptionTable;
  const int layers = std::clamp(soil.LayerNo, 0, kMaxLayers);
  // The multipliers pair with layers in order, and extra entries are ignored; negative values are
  // refused.
  for (int i = 1; i <= layers && i <= static_cast<int>(multipliers.size()); ++i) {
    const FieldNumber& m = multipliers[static_cast<std::size_t>(i - 1)];
    if (UsableNonNegative(m)) soil.PMultiplier[i] = *m;
  }
}

int SegmentsInUse(const PileData& pile) { return std::clamp(pile.SegmentNo, 0, kMaxSegments); }

bool StoreSegmentFields(int segment, FieldNumber length, FieldNumber stiffness, PileData& pile,
                        AnalysisOptions& options) {
  const int n = SegmentsInUse(pile);
  // False only for a segment outside the table; a rejected value still returns true.
  if (segment < 1 || segment > n) return false;
  // A value outside its rule leaves the stored one as it was.
  const int units = options.UnitSystem;
  if (Usable(length) && WithinRule(kSegmentLengthRule, *length, units))
    pile.SegmentLength[segment] = *length;
  if (Usable(stiffness) &&
      WithinRule(SegmentValueRule(pile.BendingStiffnessMode), *stiffness, units))
    pile.SegmentEI[segment] = *stiffness;
  double total = 0;
  for (int k = 1; k <= n; ++k) total += pile.SegmentLength[k];
  // For example, segments of 5, 5 and 2 m set the pile length to 12.
  if (std::isfinite(total) && total > 0) options.PL = total;
  return true;
}

int AppendSegment(PileData& pile) {
  const int n = SegmentsInUse(pile);
  if (n >= kMaxSegments) return 0;
  const int added = n + 1;
  pile.SegmentNo = added;
  // A new segment copies the last one, and the first one starts at zero; 0 is returned when the
  // table is full.
  pile.SegmentLength[added] = n > 0 ? pile.SegmentLength[n] : 0;
  pile.SegmentEI[added] = n > 0 ? pile.SegmentEI[n] : 0;
  return added;
}

int DeleteSegment(int segment, PileData& pile) {
  const int n = SegmentsInUse(pile);
  // At least one segment is always kept. The returned number is the position the deleted one held,
  // or the new last segment when the last was deleted.
  if (n < 2 || segment < 1 || segment > n) return 0;
  pile.SegmentNo = n - 1;
  if (segment == n) {
    pile.SegmentLength[n] = 0;
    pile.SegmentEI[n] = 0;
    return n - 1;
  }
  for (int i = segment; i < n; ++i) {
    pile.SegmentLength[i] = pile.SegmentLength[i + 1];
    pile.SegmentEI[i] = pile.SegmentEI[i + 1];
  }
  return segment;
}

double DefaultSegmentStiffness(const AnalysisOptions& options, const PileData& pile) {
  const SectionProps props = SectionProperties(
      pile.SectionType, pile.SectionDim[1], pile.SectionDim[2], pile.SectionDim[3],
      pile.SectionDim[4], SectionProps{0, 0, 0, pile.SecondMoment});
  // This is the modulus times the second moment that SectionProperties gives for the stored
  // section type and dimensions.
  return options.PileModulus * props.secondMoment;
}
