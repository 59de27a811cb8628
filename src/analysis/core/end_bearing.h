#pragma once
// Ultimate end bearing of a pile whose toe stands at a given depth, with the
// averaging over a zone X1*D above and X2*D below the toe that lets a toe
// near a weaker layer lose resistance gradually.
#include "project/core/project_data.h"

struct GroundModel;

// End-bearing forces (kN): on the gross toe area and on the steel area of an
// open-ended H or pipe section (the two agree for solid sections).
struct ToeForces {
  double Fg = 0;
  double Fs = 0;
};

// The section quantities every end-bearing routine needs, taken once.
struct ToeSection {
  double D = 0;   // pile size (m)
  double D2 = 0;  // inner diameter of a pipe (m)
  int sectionType = kCircular;
  double Ag = 0;  // gross toe area (m^2)
  double As = 0;  // steel area (m^2)
};

ToeSection MakeToeSection(const PileData& pile);

// Unit end bearing by the model of the layer at the depth zt below the
// ground surface, times the toe areas.
ToeForces UnitEndBearing(const GroundModel& ground, const ToeSection& sec, double zt);
// Averaged over the zone X1*D above the toe.
ToeForces EndBearingLayerAbove(const GroundModel& ground, const ToeSection& sec, double zt,
                               double X1);
// Averaged over the zone X2*D below the toe.
ToeForces EndBearingLayerBelow(const GroundModel& ground, const ToeSection& sec, double zt,
                               double X2);
// End bearing of a toe z below the pile top: the smallest of the value at
// the toe and its two averages; rock is never averaged, nor is a soil toe
// averaged towards rock.
ToeForces ToeEndBearing(const GroundModel& ground, const ToeSection& sec, double z, double DBGS,
                        double X1, double X2);

// The same for a whole project in SI units, for callers that hold no
// ground model. Returns zero forces when the layer count is out of range.
ToeForces ToeEndBearing(const ProjectDataSet& si, double z);
