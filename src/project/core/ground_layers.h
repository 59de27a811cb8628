#pragma once
// The ground's layers as every depth lookup sees them: layers stacked from
// depth 0 at the ground surface in table order, a depth on a boundary
// belonging to the lower layer, a depth below the last layer found in it
// (the input check keeps every pile within the layers, so no resistance
// comes from there), and the vertical effective stress growing with the buoyant unit
// weight below the water table. All values in SI (m, kPa, kN/m^3).
#include "base/core/one_based.h"
#include "project/core/project_data.h"

constexpr double kUnitWeightWater = 10.0;  // kN/m^3

// Where one depth lies in the layer stack.
struct LayerPoint {
  int layer = 1;        // 1..LayerNo
  double top = 0;       // depth of the layer's top below the ground surface (m)
  double d = 0;         // depth below that top (m)
  double sv = 0;        // vertical effective stress (kPa)
  bool beyond = false;  // at or below the bottom of the last layer
};

// Whether depth z lies above `boundary`, a depth on the boundary counting
// as below it. The lengths of a project pass through a unit conversion and
// back (feet to metres) and are summed layer by layer and divided into node
// depths, each step moving them by a rounding of the last bit; a node that
// lies on a boundary in one unit system would otherwise fall on either side
// of it in the other. Two depths within kSameDepthUlps units in the last
// place of the larger of them are therefore one depth: enough for the
// roundings of a conversion there and back and of a stack of 50 layer
// thicknesses, and far below any length a pile or a layer is given in.
constexpr double kSameDepthUlps = 256;
double SameDepthTolerance(double a, double b);
bool AboveDepth(double z, double boundary);

// The layer (1..layerCount) holding depth z: the first whose bottom z lies
// above, else the last. `top` receives the depth of its top. Every
// node-to-layer lookup goes through here, so that a node on a boundary lands
// in the same layer in both unit systems and in every analysis.
int LayerHoldingDepth(double z, int layerCount, const Arr1<double, kMaxLayers>& thickness,
                      double& top);

// The depth below a layer's top of a depth z found in that layer: zero for a
// depth on the top up to the rounding of SameDepthTolerance.
double DepthBelowTop(double z, double top);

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

// Where a layer, from `layerTop` to `layerBottom`, lies against a pile
// standing from depth `top` to depth `toe` below the ground surface: a
// layer whose bottom is the pile top (up to SameDepthTolerance) lies wholly
// above it, one whose top is the toe wholly below it, and the pile passes
// through every other. Which layers a pile stands in is judged here alone.
enum class LayerSide { AbovePile, Passed, BelowPile };
LayerSide LayerAgainstPile(double top, double toe, double layerTop, double layerBottom);

// Whether the pile from `top` to `toe` stands wholly in null layers: every
// layer it passes is null material, and its toe lies within the layers (on
// the bottom of the last up to SameDepthTolerance). Judged from the top
// down, wherever the null layers lie: a null layer below the toe, or above
// the top, holds none of the pile.
bool PileWithinNullLayers(const SoilLayerTable& soil, double top, double toe);

// A downdrag that acts (its box ticked, its force above zero) where no
// soil drags the pile of the settlement analysis, which the downdrag loads:
// on a null layer (air and water have no skin friction to give), on a layer
// wholly above the pile top, or on one wholly below that pile's toe (a
// layer the top or the toe stands within keeps its downdrag). The kinds
// are judged in that order, and within a kind the first layer is named;
// `layer` is 0 when every acting downdrag lies on soil the pile passes
// through. Judged in the project's own length unit.
enum class DowndragFault { None, OnNullLayer, AbovePileTop, BelowSettlementToe };
struct MisplacedDowndrag {
  DowndragFault fault = DowndragFault::None;
  int layer = 0;
};
MisplacedDowndrag FindMisplacedDowndrag(const ProjectDataSet& project);

// Whether layer i's downdrag acts on the pile: its box ticked and its force
// above zero (a ticked box with no force drags nothing).
bool DowndragActs(const SoilLayerTable& soil, int i);
