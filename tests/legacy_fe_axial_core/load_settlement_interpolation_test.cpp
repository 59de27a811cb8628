#include "legacy/core/fe_axial/load_settlement_interpolation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>

namespace {

LoadSettlementTable Table(std::initializer_list<double> H, std::initializer_list<double> S,
                          std::initializer_list<double> W) {
  LoadSettlementTable t;
  t.m = static_cast<int>(H.size());
  int j = 1;
  for (double h : H) t.H[j++] = h;
  j = 1;
  for (double s : S) t.S[j++] = s;
  j = 1;
  for (double w : W) t.W[j++] = w;
  return t;
}

LoadSettlementTable HandTable() {
  return Table({0, 100, 200, 300}, {0, .001, .003, .006}, {0, .0005, .0015, .004});
}

// A 10 m pile of two elements in API sand, enough for the march to settle.
LoadTransferModel SandPile() {
  LoadTransferModel m;
  m.M = 2;
  m.Ls = 10.0;
  m.D = 0.5;
  m.qt = 2000.0;
  m.Ab = 0.19634954084936207;
  m.EA = 5.890486225480862e6;
  for (int j = 1; j <= 3; ++j) m.family[j] = 3;
  m.F[2] = m.F[3] = 300.0;
  return m;
}

TEST(InterpolateLoadSettlement, HandCheckedLoadsInsideAndOutsideTheTable) {
  // The first interval interpolates both values from the origin (the toe
  // displacement was taken as point 2's whole value); a later interval
  // re-runs the march at the interpolated toe displacement.
  const LoadTransferModel model = SandPile();
  const LoadSettlementAtLoad low = InterpolateLoadSettlement(model, HandTable(), 50.0);
  EXPECT_EQ(low.status, kStatusCompleted);
  EXPECT_DOUBLE_EQ(low.headSettlement, 0.0005);
  EXPECT_DOUBLE_EQ(low.toeDisplacement, 0.00025);

  const LoadSettlementAtLoad mid = InterpolateLoadSettlement(model, HandTable(), 250.0);
  EXPECT_EQ(mid.status, kStatusCompleted);
  EXPECT_DOUBLE_EQ(mid.toeDisplacement, 0.00275);
  LoadTransferStep step;
  SolveLoadTransferStep(model, 0.00275, step);
  EXPECT_EQ(mid.headSettlement, step.settlement);
  EXPECT_GT(mid.headSettlement, mid.toeDisplacement);  // the pile shortens

  const LoadSettlementAtLoad high = InterpolateLoadSettlement(model, HandTable(), 400.0);
  EXPECT_EQ(high.status, kStatusNotCompleted);
  EXPECT_EQ(high.toeDisplacement, 0.0);
  EXPECT_EQ(high.headSettlement, 0.0);
}

TEST(InterpolateLoadSettlement, ALoadOnAPointTakesTheLowerInterval) {
  // At a shared end point the lower interval wins: point 2 is read as it
  // stands, point 3 through the march at its own toe displacement.
  const LoadSettlementAtLoad atTwo = InterpolateLoadSettlement(SandPile(), HandTable(), 100.0);
  EXPECT_DOUBLE_EQ(atTwo.headSettlement, 0.001);
  EXPECT_DOUBLE_EQ(atTwo.toeDisplacement, 0.0005);
  const LoadSettlementAtLoad atThree = InterpolateLoadSettlement(SandPile(), HandTable(), 200.0);
  EXPECT_DOUBLE_EQ(atThree.toeDisplacement, 0.0015);
}

TEST(InterpolateLoadSettlement, ShortTablesAndFlatIntervalsGiveDefinedAnswers) {
  // A table of one point or none left the status unset; a zero load at
  // point 2 or two equal loads divided by zero.
  const double nan = std::nan("");
  const struct {
    const char* what;
    LoadSettlementTable table;
    double P;
    int status;
    double w, s;
  } cases[] = {
      {"one point", Table({0}, {0}, {0}), 0.0, kStatusNotCompleted, 0, 0},
      {"no point", Table({}, {}, {}), 0.0, kStatusNotCompleted, 0, 0},
      {"no load at point 2", Table({0, 0, 100}, {0, .001, .002}, {0, .0005, .001}), 0.0,
       kStatusCompleted, 0, 0},
      {"a plateau carried at its lower point",
       Table({60, 100, 50, 50}, {0, .001, .002, .003}, {0, .0005, .001, .0015}), 50.0,
       kStatusCompleted, .001, nan},
      {"a load that is not a number", HandTable(), nan, kStatusNotCompleted, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const LoadSettlementAtLoad r = InterpolateLoadSettlement(SandPile(), c.table, c.P);
    EXPECT_EQ(r.status, c.status);
    EXPECT_DOUBLE_EQ(r.toeDisplacement, c.w);
    EXPECT_TRUE(std::isfinite(r.headSettlement));
    if (!std::isnan(c.s)) {
      EXPECT_DOUBLE_EQ(r.headSettlement, c.s);
    }
  }
}

}  // namespace
