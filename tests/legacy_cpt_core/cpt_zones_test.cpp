// The zones of the soil-behaviour-type chart and the shared inclusive
// point-in-polygon rule.
#include "legacy/core/cpt/cpt_zones.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "base/core/point_in_polygon.h"

namespace {

struct ZoneCase {
  double fr, qtn;
  int zone;
};

int Zone(double fr, double qtn) {
  int zone = -1;
  CptSoilBehaviourZone(fr, qtn, zone);
  return zone;
}

TEST(CptZones, PointsOfEachZoneAndOutside) {
  // A wrong vertex or a wrong order of the zones would put readings in the
  // wrong soil type.
  const ZoneCase cases[] = {
      {0.5, 2.0, 1},
      {5.0, 1.5, 2},
      {6.0, 7.0, 3},
      {3.0, 40.0, 4},
      {1.0, 20.0, 5},
      {0.5, 250.0, 6},
      {0.2, 500.0, 7},
      {3.0, 600.0, 8},
      {8.0, 200.0, 9},
      {0, 0, 0},
      {12.0, 50.0, 0},
      {0.5, 0.5, 0},
      {0.05, 100.0, 0},
      // In the sliver between zone 6's boundary and zone 8's straight edge.
      {2.346, 279, 0},
      // In zones 1 and 3 (their boundaries differ here): the lower wins.
      {1.152746, 2.455, 1},
      // Single-precision readings a hair inside a zone, next to the edge it
      // shares with its neighbour, and a hair outside the chart's top edge
      // of zone 6: a rounded edge test moves them to the neighbour.
      {1.3991754055023193, 92.51908874511719, 6},
      {1.4470698833465576, 868.2117309570312, 0},
      // Exactly on boundaries no other zone shares.
      {5.0, 1.0, 2},
      {0.5, 1000.0, 7},
      {0.1, 20.0, 5},
  };
  for (const ZoneCase& c : cases) EXPECT_EQ(Zone(c.fr, c.qtn), c.zone) << c.fr << ", " << c.qtn;
}

TEST(CptZones, SharedBoundaryGoesToTheLowerZone) {
  // The boundary belongs to the zone: a vertex or an edge point two zones
  // share must give the lower number, not 0 and not the higher one.
  EXPECT_EQ(Zone(1.6671985f, 1.1053698f), 1);  // vertex of zones 1, 2 and 3
  EXPECT_EQ(Zone(6.169853f, 63.686478f), 3);   // vertex of zones 3, 4 and 9
  EXPECT_EQ(Zone(3.8929143f, 102.91506f), 4);  // vertex of zones 4, 5, 8 and 9
  EXPECT_EQ(Zone(0.1f, 156.16795f), 6);        // vertex of zones 6 and 7
  EXPECT_EQ(Zone(4.936806f, 900.0f), 8);       // edge of zones 8 and 9
}

TEST(CptZones, ValuesThatAreNotFiniteAreOutside) {
  // A value the import could not form must not reach a zone.
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  EXPECT_EQ(Zone(nan, 50), 0);
  EXPECT_EQ(Zone(2, nan), 0);
  EXPECT_EQ(Zone(inf, 50), 0);
  EXPECT_EQ(Zone(2, 1e300), 0);
}

TEST(PointInPolygonRule, InclusiveAndAtLeastThreeVertices) {
  // The one rule behind the toolkit's test and the chart: edges and vertices
  // count as inside, fewer than three vertices never hold a point.
  const double xs[] = {0, 4, 4, 0};
  const double ys[] = {0, 0, 2, 2};
  EXPECT_TRUE(PointInPolygon(xs, ys, 4, 2, 1));
  EXPECT_TRUE(PointInPolygon(xs, ys, 4, 4, 1));
  EXPECT_TRUE(PointInPolygon(xs, ys, 4, 0, 0));
  EXPECT_FALSE(PointInPolygon(xs, ys, 4, 2, 2.01));
  EXPECT_FALSE(PointInPolygon(xs, ys, 2, 2, 0));
  EXPECT_FALSE(PointInPolygon(xs, ys, 4, std::nan(""), 1));
}

struct PipCase {
  double x, y;
  bool inside;
};

TEST(PointInPolygonRule, ExactAtSlantedEdges) {
  // A point a hair off a slanted edge is inside or outside, never "on the
  // edge" by rounding: otherwise two polygons sharing the edge both claim
  // it, or the wrong one does.
  const double xs[] = {0, 3, 3, 0};  // lower edge from (0, 0) to (3, 1)
  const double ys[] = {0, 1, 3, 3};
  const double tiny = 1e-13;
  const PipCase cases[] = {
      {1.5, 0.5, true},            // on the slanted edge
      {1.5, 0.5 + tiny, true},     // just above it: inside
      {1.5, 0.5 - tiny, false},    // just below it: outside
      {0.75, 0.25, true},          // on it again
      {0.75, 0.25 - tiny, false},  //
      {3, 1, true},                // a vertex
      {3, 1 - tiny, false},        // just below that vertex
      {3 + tiny, 2, false},        // just right of the vertical edge
      {3, 2, true},                // on the vertical edge
      {1e-300, 0, false},          // below the edge at its start
      {0, 0, true},                // the vertex where it starts
  };
  for (const PipCase& c : cases)
    EXPECT_EQ(PointInPolygon(xs, ys, 4, c.x, c.y), c.inside) << c.x << ", " << c.y;
}

}  // namespace
