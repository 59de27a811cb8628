#pragma once
// The result data set: what the last Run Analysis produced. One instance
// (gResults) lives for the whole process; arrays are indexed from 1.
#include <string>

#include "base/core/one_based.h"
#include "project/core/project_data.h"

constexpr int kLoadSettlePoints = 50;
constexpr int kLoadLevels = 500;  // room; a run fills kLoadLevelsOfRun
constexpr int kLoadLevelsOfRun = 5;
constexpr int kCurvePoints = 100;           // room; a run fills 51
constexpr int kTzNodeCapacity = kMaxNodes;  // every settlement node can be ticked

// kStatusNotFinite: the run produced a value that is not a finite number,
// so nothing of it may be shown or saved as a result.
enum AnalysisStatus { kStatusCompleted = 100, kStatusNotCompleted = 101, kStatusNotFinite = 102 };

struct CapacityResults {
  Arr1<double, kMaxNodes> UnitShaftResult;  // at settlement nodes
  // At capacity node i, of the pile whose toe stands there: its shaft
  // pushed in and pulled out, each by its own laws whatever the loading
  // type.
  Arr1<double, kMaxNodes> ShaftCapacity;
  Arr1<double, kMaxNodes> UpliftShaftCapacity;
  Arr1<double, kMaxNodes> BaseCapacity;
  Arr1<double, kMaxNodes> PileWeightResult;
  // The segments of the pile of maximum length: where a shaft law reads the
  // height above the toe, a shorter pile's shaft is not their running sum.
  Arr1<double, kMaxNodes> SegmentShaftForce;
  Arr1<double, kMaxNodes> NodeStressResult;
  int ResultsShown = 0;
  int ResultsValid = 0;
};

struct SettlementResults {
  int LoadSettleNo = 0;
  Arr1<double, kLoadSettlePoints> HeadLoad;
  Arr1<double, kLoadSettlePoints> HeadSettlement;
  Arr2<double, kLoadLevels, kMaxNodes> LoadDistribution;  // (level, node)
  double ShaftUltimate = 0;
  double BaseUltimate = 0;
  double PileWeight = 0;
  double ToeUnitBearing = 0;
  double TopSettlement = 0;
  Arr2<double, kCurvePoints, kMaxNodes> TZDisplacement;  // (point, node)
  Arr2<double, kCurvePoints, kMaxNodes> TZResistance;
  Arr1<double, kCurvePoints> QWDisplacement;
  Arr1<double, kCurvePoints> QWResistance;
  int TZNodeCount = 0;
  Arr1<int, kTzNodeCapacity> TZNodeList;
};

struct ResultDataSet {
  CapacityResults Capacity;
  SettlementResults Settlement;
};

// The load at the pile head a settlement analysis is computed for, in the
// project's units: the axial load, the downdrag of the layers 1..LayerNo
// whose negative skin friction box is ticked (left-over entries of deleted
// layers do not count), and their total as the analysis applies it.
struct HeadLoads {
  double axial = 0;
  double downdrag = 0;
  double total = 0;
};
HeadLoads HeadLoadsOf(const ProjectDataSet& p);

// The results of the last run; zero at start-up.
extern ResultDataSet gResults;

// Forgets every result of a run, as at start-up: nothing of them can be
// shown, plotted or saved afterwards. The t-z node selection stays; it is
// the project's choice of curves, not a result.
void DropRunResults(ResultDataSet& results);

// The name of the first result of a run with N increments and M pile
// elements that is not a finite number, or empty when every one is.
std::string FirstNonFiniteResult(const ResultDataSet& results, int N, int M);
