#pragma once
// The result record in file order, written once. The run's conversion to
// English units, the unit switch, the drop of a run's results, the check
// for values that are not numbers, and the project file's reader and
// writer of the stored results are visitors of this one walk, so that a
// result added here reaches all six.
//
// A visitor V offers:
//   Real(double&, rule)                    one value
//   Column(Arr1<double, K>&, rule)         one value per index of rule.span
//   Table(Arr2<double, R, C>&, rule)       (i, j): i counts rule.span, j
//                                          counts rule.across
//   Count(int&, span)                      how many entries of `span` the
//                                          results hold (the load-settlement
//                                          points)
//   Flag(int&)                             ResultsShown, ResultsValid
//   Selection(int& count, Arr1<int, K>&)   the t-z plot's node choice: the
//                                          project's, not a result; the
//                                          project record walks it
//   BeginGroup() / EndGroup()              the fields between are stored
//                                          interleaved, element by element
// Fields are references to const for a visitor of a const record.
#include "base/core/one_based.h"
#include "project/core/result_data.h"

// The unit family a result converts by: the run stores an English
// project's results in lbs/ft^2, tons and inches.
enum class ResultKind { Stress, Force, Settlement };

// What an index of a result counts.
enum class ResultSpan {
  One,              // a single value
  CapacityNodes,    // 1 .. NumIncrements + 1
  SettlementNodes,  // 1 .. PileLNE + 1
  LoadPoints,       // 1 .. LoadSettleNo
  LoadLevels,       // the load levels of the load distribution
  CurvePoints,      // the points of a t-z or q-w curve
};

struct ResultRule {
  const char* name;  // as a sentence names it
  ResultKind kind;
  ResultSpan span = ResultSpan::One;
  ResultSpan across = ResultSpan::One;  // a table's second index
  // Built with the t-z and q-w curves, after the run has converted and
  // checked the rest; the curve builder scales them itself.
  bool curve = false;
  // A table the file stores node by node (its second index outer); others
  // go by their first index.
  bool storedByNode = false;
  // Not in the file: the file's layout predates it, so an opening takes it
  // from the run of the file's input that judges the stored results.
  bool stored = true;
};

// Every member of the result data set, in the order the project file stores
// the results. `Results` is ResultDataSet or const ResultDataSet.
template <class V, class Results>
void WalkResultRecord(V& v, Results& r) {
  using K = ResultKind;
  using S = ResultSpan;
  auto& c = r.Capacity;
  auto& s = r.Settlement;

  // The capacity profile, node by node. The settlement analysis's unit
  // shaft resistance sits among them, one per settlement node.
  v.BeginGroup();
  v.Column(c.NodeStressResult, {"effective stress", K::Stress, S::CapacityNodes});
  v.Column(c.SegmentShaftForce, {"segment shaft force", K::Force, S::CapacityNodes});
  v.Column(c.UnitShaftResult, {"unit shaft resistance", K::Stress, S::SettlementNodes});
  v.Column(c.ShaftCapacity, {"shaft capacity", K::Force, S::CapacityNodes});
  v.Column(c.UpliftShaftCapacity, {.name = "uplift shaft capacity",
                                   .kind = K::Force,
                                   .span = S::CapacityNodes,
                                   .stored = false});
  v.Column(c.BaseCapacity, {"base capacity", K::Force, S::CapacityNodes});
  v.Column(c.PileWeightResult, {"pile weight", K::Force, S::CapacityNodes});
  v.EndGroup();

  // The settlement analysis of the pile of the settlement length.
  v.Real(s.ShaftUltimate, {"ultimate shaft resistance", K::Force});
  v.Real(s.BaseUltimate, {"ultimate base resistance", K::Force});
  v.Real(s.ToeUnitBearing, {"unit base resistance", K::Stress});
  v.Real(s.TopSettlement, {"pile top settlement", K::Settlement});
  v.Real(s.PileWeight, {"pile weight", K::Force});

  v.Count(s.LoadSettleNo, S::LoadPoints);
  v.BeginGroup();
  v.Column(s.HeadSettlement, {"pile head settlement", K::Settlement, S::LoadPoints});
  v.Column(s.HeadLoad, {"pile head load", K::Force, S::LoadPoints});
  v.EndGroup();

  v.Table(s.LoadDistribution,
          {"axial load distribution", K::Force, S::LoadLevels, S::SettlementNodes});

  v.BeginGroup();
  const auto tz = [](const char* name, ResultKind kind) {
    return ResultRule{.name = name,
                      .kind = kind,
                      .span = S::CurvePoints,
                      .across = S::SettlementNodes,
                      .curve = true,
                      .storedByNode = true};
  };
  v.Table(s.TZDisplacement, tz("t-z displacement", K::Settlement));
  v.Table(s.TZResistance, tz("t-z resistance", K::Stress));
  v.EndGroup();
  const auto qw = [](const char* name, ResultKind kind) {
    return ResultRule{.name = name, .kind = kind, .span = S::CurvePoints, .curve = true};
  };
  v.BeginGroup();
  v.Column(s.QWDisplacement, qw("q-w displacement", K::Settlement));
  v.Column(s.QWResistance, qw("q-w resistance", K::Stress));
  v.EndGroup();

  // What the results are not: whether they exist and are shown (the file
  // stores them with the display state), and the curves the t-z plot
  // shows.
  v.Flag(c.ResultsShown);
  v.Flag(c.ResultsValid);
  v.Selection(s.TZNodeCount, s.TZNodeList);
}

// The hooks a visitor needs only when it uses them.
struct ResultVisitorDefaults {
  void BeginGroup() {}
  void EndGroup() {}
  template <class T>
  void Count(T&, ResultSpan) {}
  template <class T>
  void Flag(T&) {}
  template <class T, class L>
  void Selection(T&, L&) {}
};

// A visitor of every result value one by one, within the extent its
// Extent(span) gives (each clamped to its array): Value(double&, rule).
// `Derived` names Extent and Value.
// A visitor that takes only some results names Takes(rule).
template <class Derived>
struct ResultValuesVisitor : ResultVisitorDefaults {
  bool Takes(const ResultRule&) const { return true; }
  template <class T>
  void Real(T& x, const ResultRule& rule) {
    if (Self().Takes(rule)) Self().Value(x, rule);
  }
  template <class A>
  void Column(A& a, const ResultRule& rule) {
    if (!Self().Takes(rule)) return;
    const int n = Bound(rule.span, A::size());
    for (int i = 1; i <= n; ++i) Self().Value(a[i], rule);
  }
  template <class A>
  void Table(A& a, const ResultRule& rule) {
    if (!Self().Takes(rule)) return;
    const int rows = Bound(rule.span, A::rows());
    const int cols = Bound(rule.across, A::cols());
    for (int j = 1; j <= cols; ++j)
      for (int i = 1; i <= rows; ++i) Self().Value(a(i, j), rule);
  }

 private:
  Derived& Self() { return static_cast<Derived&>(*this); }
  int Bound(ResultSpan span, int size) {
    const int n = Self().Extent(span);
    return n < 0 ? 0 : (n > size ? size : n);
  }
};
