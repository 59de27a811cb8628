#pragma once
// The ground as every capacity routine sees it: layers stacked from depth 0
// at the ground surface in table order, a depth on a boundary belonging to
// the lower layer, the last layer extended downwards without end, and the
// vertical effective stress growing with the buoyant unit weight below the
// water table. Also the strength correlations that several analysis models
// share. All values in SI (m, kPa, kN/m^3; rock strength and cone
// resistance in MPa); angles in degrees.
#include "project/core/one_based.h"
#include "project/core/project_data.h"

constexpr double kAtmosphericPressure = 101.3;  // kPa
constexpr double kUnitWeightWater = 10.0;       // kN/m^3

// Where one depth lies in the layer stack.
struct LayerPoint {
  int layer = 1;        // 1..LayerNo
  double top = 0;       // depth of the layer's top below the ground surface (m)
  double d = 0;         // depth below that top (m)
  double sv = 0;        // vertical effective stress (kPa)
  bool beyond = false;  // at or below the bottom of the last layer
};

struct GroundModel {
  const SoilLayerTable* soil = nullptr;
  int layerCount = 0;
  Arr1<double, kMaxLayers> top;       // depth of each layer's top
  Arr1<double, kMaxLayers> gammaEff;  // effective unit weight
  Arr1<double, kMaxLayers> svTop;     // effective stress at each layer's top
  double bottom = 0;                  // bottom of the last layer

  // The caller has checked 1 <= LayerNo <= 50 (LayerCountInRange).
  explicit GroundModel(const SoilLayerTable& s);

  LayerPoint Locate(double z) const;
  double StressAt(double z) const { return Locate(z).sv; }
  double Param(int slot, int layer) const { return soil->LayerParams(slot, layer); }
};

bool LayerCountInRange(int layerNo);

// A ratio that stays defined when the divisor is zero or negative: the limit
// for a vanishing positive divisor (infinite for a positive numerator, zero
// for a zero one).
double SafeRatio(double num, double den);

// A unit resistance as it may enter the results: negative or non-finite
// values of a correlation pushed outside its range become 0.
double FloorAtZero(double v);

double SinDeg(double deg);
double TanDeg(double deg);
double AtanDeg(double x);

// Friction angle from an SPT blow count at the effective stress sv.
double FrictionAngleFromSpt(double n, double sv);
// Friction angle from a cone resistance qc (kPa); the stress is taken at
// least 1 kPa so that the pile head at the ground surface stays finite.
double FrictionAngleFromCone(double qc_kPa, double sv);
// Cone resistance (kPa) equivalent to a friction angle at the stress sv.
double ConeFromFrictionAngle(double phi, double sv);

// Critical depth of the USACE sand method for the friction angle phi and the
// pile size D.
double CriticalDepth(double phi, double D);
