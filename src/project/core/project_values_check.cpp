#include "project/core/project_values_check.h"

#include <cmath>
#include <sstream>

#include "project/core/analysis_models.h"

namespace {

// Lengths in m or ft, section sizes in m or in, areas in m^2 or in^2: no
// pile comes near, and nothing derived from them overflows.
constexpr double kLargestSize = 1.0e6;
// Any other quantity (moduli in kPa or lbs/in^2, loads, strengths).
constexpr double kLargestValue = 1.0e15;

class Checker {
 public:
  bool failed() const { return !problem_.empty(); }
  std::string problem() const { return problem_; }

  void Code(const std::string& name, int value, int lo, int hi) {
    if (failed() || (value >= lo && value <= hi)) return;
    std::ostringstream s;
    s << "The " << name << " is " << value << "; it must be " << lo << " to " << hi << ".";
    problem_ = s.str();
  }
  void Model(const std::string& name, int value) {
    if (failed() || FindAnalysisModel(value) != nullptr) return;
    problem_ = "The " + name + " is " + std::to_string(value) + ", which is no analysis model.";
  }
  // Finite and within the largest magnitude a quantity of its kind takes.
  void Real(const std::string& name, double value, double largest = kLargestValue) {
    if (failed()) return;
    if (!std::isfinite(value))
      problem_ = "The " + name + " is not a number.";
    else if (std::fabs(value) > largest)
      problem_ = "The " + name + " is out of range.";
  }
  void NonNegative(const std::string& name, double value, double largest = kLargestValue) {
    Real(name, value, largest);
    if (!failed() && value < 0.0) problem_ = "The " + name + " is negative.";
  }

 private:
  std::string problem_;
};

std::string OfLayer(const char* what, int layer) {
  return std::string(what) + " of layer " + std::to_string(layer);
}

}  // namespace

std::string CheckProjectValues(const ProjectDataSet& p) {
  Checker c;
  const AnalysisOptions& o = p.Options;
  c.Code("unit system", o.UnitSystem, kUnitsSI, kUnitsEnglish);
  c.Code("plug condition", o.PlugCondition, kPlugged, kUnplugged);
  c.Code("settlement method", o.SettlementMethod, kLoadTransferMethod, kFlemingMethod);
  c.NonNegative("internal shaft factor", o.InternalShaftFactor);
  c.Real("end-bearing zone factor X1", o.DepthParamX1);
  c.Real("end-bearing zone factor X2", o.DepthParamX2);
  c.NonNegative("minimum pile length", o.MinPileLength, kLargestSize);
  c.NonNegative("maximum pile length", o.PL, kLargestSize);
  c.NonNegative("pile modulus", o.PileModulus);
  c.Real("Fleming's Ms", o.FlemingMs);
  c.Real("Fleming's Ke", o.FlemingKe);
  c.Real("Fleming's Eb", o.FlemingEb);

  const DesignSettings& d = p.Design;
  c.Code("design code", d.DesignCode, kWorkingLoad, kEc7Malaysia);
  for (int i = 1; i <= d.FactoredLoad.size(); ++i)
    c.NonNegative("factored load " + std::to_string(i), d.FactoredLoad[i]);
  c.NonNegative("model factor", d.ModelFactor);
  for (int i = 1; i <= d.ResistanceFactor.size(); ++i)
    c.NonNegative("design factor " + std::to_string(i), d.ResistanceFactor[i]);

  const PileData& pile = p.Pile;
  c.Code("pile type", pile.PileType, kDrivenPile, kBoredPile);
  for (int i = 1; i <= pile.SectionDim.size(); ++i)
    c.NonNegative("section dimension " + std::to_string(i), pile.SectionDim[i], kLargestSize);
  c.NonNegative("pile perimeter", pile.PilePerimeter, kLargestSize);
  c.NonNegative("pile toe area", pile.ToeArea, kLargestSize);
  c.NonNegative("second moment of area", pile.SecondMoment);
  c.NonNegative("pile diameter", pile.PileDiameter, kLargestSize);
  c.NonNegative("settlement pile length", pile.SettlementPileLength, kLargestSize);
  c.Real("ground surface level", pile.GroundSurfaceLevel, kLargestSize);
  c.NonNegative("pile-top depth", pile.DBGS, kLargestSize);
  c.Real("plotted pile length", pile.PileLC, kLargestSize);

  c.Code("loading type", p.Loads.LoadingType, kCompression, kUplift);
  c.Real("axial load", p.Loads.AxialLoad);

  const SoilLayerTable& s = p.Soil;
  for (int k = 1; k <= s.LayerNo && k <= kMaxLayers; ++k) {
    c.Code(OfLayer("layer type", k), s.LayerType[k], kNullMaterial, kRock);
    c.Code(OfLayer("water state", k), s.LayerWaterState[k], 0, 1);
    // A null layer has no strength: the layer dialog stores 0 for it.
    c.Code(OfLayer("strength input", k), s.StrengthInput[k],
           s.LayerType[k] == kNullMaterial ? 0 : kDirectStrength, kCpt);
    c.Model(OfLayer("analysis model", k), s.AnalysisModel[k]);
    c.Code(OfLayer("t-z curve option", k), s.TZCurveOption[k], 0, 2);
    c.Code(OfLayer("q-w curve option", k), s.QWCurveOption[k], 0, 2);
    c.NonNegative(OfLayer("thickness", k), s.LayerThk[k], kLargestSize);
    c.NonNegative(OfLayer("unit weight", k), s.LayerParams(1, k));
    for (int slot = 2; slot <= kLayerParamSlots; ++slot)
      c.Real(OfLayer(("parameter " + std::to_string(slot)).c_str(), k), s.LayerParams(slot, k));
    c.Real(OfLayer("shaft resistance limit", k), s.MaxFs[k]);
    c.Real(OfLayer("base resistance limit", k), s.MaxFb[k]);
    c.Real(OfLayer("downdrag force", k), s.DowndragForce[k]);
  }
  return c.problem();
}
