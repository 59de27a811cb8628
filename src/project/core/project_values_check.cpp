#include "project/core/project_values_check.h"

#include <cmath>
#include <sstream>

#include "project/core/analysis_models.h"

namespace {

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
    if (failed() || FindAnalysisModel(value) != nullptr || value == kOlderUserDrivenClay) return;
    problem_ = "The " + name + " is " + std::to_string(value) + ", which is no analysis model.";
  }
  // A finite number; where it lies is the value rules' business.
  void Real(const std::string& name, double value) {
    if (failed() || std::isfinite(value)) return;
    problem_ = "The " + name + " is not a number.";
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
  c.Real("internal shaft factor", o.InternalShaftFactor);
  c.Real("end-bearing zone factor X1", o.DepthParamX1);
  c.Real("end-bearing zone factor X2", o.DepthParamX2);
  c.Real("minimum pile length", o.MinPileLength);
  c.Real("maximum pile length", o.PL);
  c.Real("pile modulus", o.PileModulus);
  c.Real("Fleming's Ms", o.FlemingMs);
  c.Real("Fleming's Ke", o.FlemingKe);
  c.Real("Fleming's Eb", o.FlemingEb);

  const DesignSettings& d = p.Design;
  c.Code("design code", d.DesignCode, kWorkingLoad, kEc7Malaysia);
  for (int i = 1; i <= d.FactoredLoad.size(); ++i)
    c.Real("factored load " + std::to_string(i), d.FactoredLoad[i]);
  c.Real("model factor", d.ModelFactor);
  for (int i = 1; i <= d.ResistanceFactor.size(); ++i)
    c.Real("design factor " + std::to_string(i), d.ResistanceFactor[i]);

  const PileData& pile = p.Pile;
  c.Code("pile type", pile.PileType, kDrivenPile, kBoredPile);
  for (int i = 1; i <= pile.SectionDim.size(); ++i)
    c.Real("section dimension " + std::to_string(i), pile.SectionDim[i]);
  c.Real("pile perimeter", pile.PilePerimeter);
  c.Real("pile toe area", pile.ToeArea);
  c.Real("second moment of area", pile.SecondMoment);
  c.Real("pile diameter", pile.PileDiameter);
  c.Real("settlement pile length", pile.SettlementPileLength);
  c.Real("ground surface level", pile.GroundSurfaceLevel);
  c.Real("pile-top depth", pile.DBGS);
  c.Real("plotted pile length", pile.PileLC);

  // Uplift is stored as 2, and as 0 by the field-change handler; every
  // reader takes any value but 1 as uplift.
  c.Code("loading type", p.Loads.LoadingType, 0, kUplift);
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
    c.Real(OfLayer("thickness", k), s.LayerThk[k]);
    c.Real(OfLayer("unit weight", k), s.LayerParams(1, k));
    for (int slot = 2; slot <= kLayerParamSlots; ++slot)
      c.Real(OfLayer(("parameter " + std::to_string(slot)).c_str(), k), s.LayerParams(slot, k));
    c.Real(OfLayer("shaft resistance limit", k), s.MaxFs[k]);
    c.Real(OfLayer("base resistance limit", k), s.MaxFb[k]);
    c.Real(OfLayer("downdrag force", k), s.DowndragForce[k]);
  }
  return c.problem();
}

void TakeOlderCodes(ProjectDataSet& p) {
  SoilLayerTable& s = p.Soil;
  for (int k = 1; k <= s.LayerNo && k <= kMaxLayers; ++k)
    if (s.AnalysisModel[k] == kOlderUserDrivenClay) s.AnalysisModel[k] = kUserDrivenClay;
}
