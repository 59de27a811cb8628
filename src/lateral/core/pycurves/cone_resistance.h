#pragma once
// An estimate of the cone penetration resistance q_c (kPa) from the strength
// the engineer gave for each layer, whatever its strength input kind, and
// its average over 1.5 pile widths above and below a depth, the zone of
// cone-based end-bearing methods. Units: m, kPa, kN/m^3. The layers' class,
// water state, strength input kind, thickness and parameters are read: slot
// 1 the unit weight, slot 2 the strength (c, phi or rock strength; N; q_c in
// MPa), slot 8 its increase per metre below the layer top.
#include "project/core/project_data.h"

// q_c at depth z; 0 without layers or above the surface.
void ConeResistanceAtDepth(double z, const SoilLayerTable& soil, double& qc);

// q_c averaged over six points from z0 - 1.5 b down to z0 and five below it
// down to z0 + 1.5 b, each zone weighted by its length and kept within the
// profile; where both zones are empty, q_c at z0.
void AverageConeResistance(double z0, double b, const SoilLayerTable& soil, double& qcAverage);
