#include "lateral/core/beam/beam_input.h"

#include <algorithm>
#include <memory>
#include <string_view>

#include "lateral/core/pycurves/py_models.h"
#include "project/core/project_record.h"
#include "project/core/project_values_check.h"
#include "project/core/units.h"

namespace {

// The pile and soil values of `p` that the lateral analysis reads, in SI.
// The slots go through the program's one converter, so that they come back
// exactly as the unit switch made them, except the p-y code: it is a code,
// not a quantity, whatever the layer's axial model makes of slot 6.
void ReadPileAndSoilInSI(const ProjectDataSet& p, LateralBeamInput& in) {
  in.L = p.Options.PL;
  // The width the pile page derives its diameter from: the unit switch
  // converts it, while the derived copy waits for the page to be read.
  in.b = p.Pile.SectionDim[1];
  in.E = p.Options.PileModulus;
  in.I = p.Pile.SecondMoment;
  in.LayerThk = p.Soil.LayerThk;
  in.LayerParams = p.Soil.LayerParams;
  in.SegmentLength = p.Pile.SegmentLength;
  in.SegmentEI = p.Pile.SegmentEI;
  if (p.Options.UnitSystem == kUnitsSI) return;
  auto si = std::make_unique<ProjectDataSet>(p);
  ConvertInputToSI(*si);
  in.L = si->Options.PL;
  in.b = si->Pile.SectionDim[1];
  in.E = si->Options.PileModulus;
  in.I = si->Pile.SecondMoment;
  in.SegmentLength = si->Pile.SegmentLength;
  in.SegmentEI = si->Pile.SegmentEI;
  for (int i = 1; i <= in.LayerNo; ++i) {
    in.LayerThk[i] = si->Soil.LayerThk[i];
    for (int slot = 1; slot <= kLayerParamSlots; ++slot) {
      if (slot != kPYModelCodeSlot) in.LayerParams(slot, i) = si->Soil.LayerParams(slot, i);
    }
  }
}

}  // namespace

void LateralBeamInputFromProject(const ProjectDataSet& p, const LateralInput& lat,
                                 LateralBeamInput& in) {
  in.n = p.Options.NumIncrements;
  in.Options = lat.Options;
  in.LayerNo = std::clamp(p.Soil.LayerNo, 0, kMaxLayers);
  ReadPileAndSoilInSI(p, in);
  in.BatterAngle = p.Pile.PileBatter;
  in.SlopeAngle = p.Pile.SurfaceAngle;
  in.BendingStiffnessMode = p.Pile.BendingStiffnessMode;
  in.SegmentNo = p.Pile.SegmentNo;
  in.HeadCondition = lat.HeadCondition;
  in.RotationalSpring = lat.RotationalSpring;
  in.LayerType = p.Soil.LayerType;
  in.LayerWaterState = p.Soil.LayerWaterState;
  in.PMultiplier = p.Soil.PMultiplier;
  in.GroupEffectOption = lat.GroupEffectOption;
  in.LoadType = lat.LoadTypeOption;
  in.CycleCount = lat.CyclicLoadCount;
  in.H = p.Loads.ShearForce;
  in.M = p.Loads.HeadMoment;
  // The table's columns are kept by node: each row reads its node's entries.
  in.DistributedLoadCount = std::clamp(lat.DistributedLoadCount, 0, kMaxLateralNodes);
  for (int r = 1; r <= in.DistributedLoadCount; ++r) {
    const int node = lat.DistributedLoadNode[r];
    in.DistributedLoadNode[r] = node;
    if (node < 1 || node > kMaxLateralNodes) continue;
    in.DistributedForce[r] = lat.DistributedShear[node];
    in.DistributedMoment[r] = lat.DistributedMoment[node];
    in.DistributedDisplacement[r] = lat.DistributedDisplacement[node];
  }
}

namespace {

// Judges the reals kept beside the record that a lateral run reads: the
// bending-stiffness segments in use.
class KeptJudge : public RealsOnlyVisitor {
 public:
  explicit KeptJudge(int unitSystem) : units_(unitSystem) {}
  void Real(double, const FieldRule&, const double*) {}
  void Kept(double value, const FieldRule& rule) {
    if (!first.empty() || rule.unread || WithinRule(*rule.value, value, units_)) return;
    first = OutsideRuleSentence(*rule.value, value, units_, FieldPlace(rule));
  }
  bool InputEnds() const { return false; }
  std::string first;

 private:
  int units_;
};

}  // namespace

std::string LateralInputBreach(const ProjectDataSet& p) {
  KeptJudge judge(p.Options.UnitSystem);
  WalkProjectInput(judge, p);
  return judge.first;
}
